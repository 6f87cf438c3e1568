/*
 * Declares the call that registers the scene and its history popup.
 */
#pragma once

void registerBauTom();
