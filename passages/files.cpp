#include "passages/files.h"

namespace kestomar {

namespace {
Files* handedOver = nullptr; // the files readFilesFrom was given; nullptr: the edition's
} // namespace

Files& gameFiles() {
    return handedOver != nullptr ? *handedOver : editionFiles();
}

Files* readFilesFrom(Files* files) {
    Files* previous = handedOver;
    handedOver = files;
    return previous;
}

} // namespace kestomar
