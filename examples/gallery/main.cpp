/*
 * Starts the gallery and returns what RunApplication returns.
 */
#include "examples/gallery/gallery.h"

int main(int argc, char** argv) {
    return zemko::RunApplication(argc, argv, vela::GalleryApplication());
}
