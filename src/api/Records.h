#pragma once

// Every record. Each is a plain struct; its `wire()` is the list of members that the codec works from.

#include "api/Entity/ADV/vo/ADVSpot.h"
#include "api/Entity/Domande/vo/DomandaPacchetti.h"
#include "api/Entity/Mobile/Pacchetti/vo/MobilePacchetto.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Bonus.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Classifica.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"
#include "api/Entity/Web/vo/Gallery.h"
#include "api/Security/vo/ClassificaLive.h"
#include "api/Security/vo/Risultato.h"
#include "api/SharedType/vo/Errore.h"
#include "api/vo/Domanda.h"
#include "api/vo/Geocode.h"
#include "api/vo/Locale.h"
#include "api/vo/Serata.h"
#include "api/vo/SocialNews.h"
#include "api/vo/Squadra.h"
#include "api/vo/TestoLingua.h"
#include "api/vo/User.h"
#include "api/vo/UserPrivilegi.h"
#include "api/vo/UserStatistiche.h"
