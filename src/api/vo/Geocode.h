#pragma once

#include "api/Fields.h"

namespace quorvo {

/// A geocoded address.
struct i_yahoo_geocode_brumetta {
    int quality = 0;
    List<Any> posizione;
    List<Any> offsetposizione;
    int radius = 0;
    Text name;
    Text line1;  ///< An account's city.
    Text line2;
    Text line3;
    Text line4;
    Text house;
    Text street;
    Text xstreet;
    Text unittype;
    Text unit;
    Text postal;
    Text neighborhood;
    Text city;
    Text county;
    Text state;  ///< The name of a pub's region.
    Text country;
    Text countrycode;
    Text statecode;
    Text countycode;  ///< The code of a pub's region.
    Text uzip;
    Text hash;
    Text woeid;
    Text woetype;

    static const amf::Class& wire();
};

}  // namespace quorvo
