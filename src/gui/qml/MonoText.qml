import QtQuick
import Vornix

// Sizes, counts and key hints.
UiText {
    font.family: "Geist Mono"
}
