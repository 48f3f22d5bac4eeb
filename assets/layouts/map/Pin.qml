import Kit

Art { width: 18; height: 26; source: "map-pin" }
