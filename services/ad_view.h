#pragma once
// What the player sees of the ads in the GUI layer (screen pixels): the soft frame around a
// banner on display and, for the stand-in ad service, the banner and the interstitial card.
struct mediation_child;

void ad_view_draw(const mediation_child& m);
