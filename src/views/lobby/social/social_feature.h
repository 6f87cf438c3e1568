// Makes the mail, missions, offers, events, histories and sharing known to the hub and the lobbies.
#pragma once

void registerSocial();
