// Carries the deployment's settings into ServerConfigs when the client starts.
#pragma once

#include <QString>

// Which game server to use, and where the configuration document is.
namespace AppConfig {

enum class ServerEnum { From_Config, Main, Local, Test, Other };

void apply();

} // namespace AppConfig

// The product's identity and versions, and the language that its bundles are fetched in.
namespace AppVersion {

// Call it once the language is known.
void apply();
// Makes it the current language, stores it, and points the bundle address at it.
void UpdateLanguage(const QString& code);

} // namespace AppVersion
