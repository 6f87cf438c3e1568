import QtQuick
import Portal.Ui

// Placed by its particle system, from its top left corner, and scaled about its centre.
Picture {}
