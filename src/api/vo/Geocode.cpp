/*
 * Lists the members of a geocoded address under its remote type name, which pubs and accounts both
 * carry as geoname_address.
 */
#include "api/vo/Geocode.h"

#include "api/Members.h"

namespace quorvo {

// The two position members are untyped lists, while quality and radius are ints that stay 0 when
// nothing sets them.
QUORVO_RECORD(i_yahoo_geocode_brumetta, "QuorvoAPI.i_yahoo_geocode_brumetta", FIELD(quality), FIELD(posizione),
              FIELD(offsetposizione), FIELD(radius), FIELD(name), FIELD(line1), FIELD(line2), FIELD(line3),
              FIELD(line4), FIELD(house), FIELD(street), FIELD(xstreet), FIELD(unittype), FIELD(unit), FIELD(postal),
              FIELD(neighborhood), FIELD(city), FIELD(county), FIELD(state), FIELD(country), FIELD(countrycode),
              FIELD(statecode), FIELD(countycode), FIELD(uzip), FIELD(hash), FIELD(woeid), FIELD(woetype))

}  // namespace quorvo
