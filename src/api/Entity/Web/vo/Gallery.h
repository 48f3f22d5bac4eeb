/*
 * Holds a gallery, its pictures and the two replies that bring them. `r_GalleryImage` gives its
 * elements as typed picture records, while `r_Gallery` keeps them as generic values.
 */
#pragma once

#include "api/SharedType/vo/Errore.h"
#include "api/vo/TestoLingua.h"

namespace quorvo {

/// A picture of a gallery.
struct i_GalleryImage {
    Text idImage;
    Text IdAutore;
    Text NicknameAutore;
    LocalisedText titolo;
    LocalisedText descrizione;
    Date data_pubblicazione;
    Date data_riferimento;
    Text GalleryId;
    double GalleryMediaType = kNaN;
    Text ContentId;
    Blob raw;
    int raw_w = 0;
    int raw_h = 0;

    static const amf::Class& wire();
};

/// The pictures held for one gallery code.
struct i_Gallery {
    Text Id;
    Text padre;
    LocalisedText titolo;
    LocalisedText descrizione;
    Text codice_univoco;
    // Generic values, unlike `imageList`: no record type is applied to them, so they cannot be
    // used as `i_Gallery`.
    List<Any> figli;
    RefList<i_GalleryImage> imageList;

    static const amf::Class& wire();
};

struct r_Gallery : Envelope {
    List<Any> result;

    static const amf::Class& wire();
};

struct r_GalleryImage : Envelope {
    RefList<i_GalleryImage> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
