#pragma once
// The rooms the shell makes and the rooms the menu, the back button and the banners lead to.
// A room whose game is not in yet is registered bare (its view fitted, nothing else), so the
// background, music and back button still make it a place to go and come back from; the game
// registers the room again with its own content.
void shell_rooms_register();
