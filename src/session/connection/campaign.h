// The campaign data of the key exchange: through which marketing channel the player arrived.
#pragma once

#include "network/crt.h"

// For a player who came by no link.
UTMData defaultCampaign();

// Also stores the link's channel and campaign values. Nothing, and nothing stored, for a link that has no query, a
// part without "=" or a name twice.
std::optional<UTMData> campaignFromLink(const QString& link);

// Takes the target of the social network's deferred link, or the last one that named a channel, as this run's campaign.
void acceptDeferredLink(QString target);
