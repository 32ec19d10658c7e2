/*
 * Keeps the host pointer, falling back to a static base host.
 */
#include "board/GameHost.h"

namespace {

TGameHost nobody;
TGameHost* host = nullptr;

}  // namespace

TGameHost& gameHost() { return host ? *host : nobody; }

void setGameHost(TGameHost* newHost) { host = newHost; }
