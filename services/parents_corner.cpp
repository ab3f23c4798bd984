/*
 * Sends the parents' corner analytics, using saved flags to tell a first time from later ones, and
 * opens the legal page set for the running system.
 */
#include "services/parents_corner.h"

#include "core/global.h"
#include "core/saved_maps.h"
#include "services/analytics.h"
#include "services/open_link.h"
#include "services/service_settings.h"

void parental_press_analytics() {
    if (!global.metrica.get_flag("first_action_menu")) {
        metrica_send("first_session", "main_menu", "first_action", "btn_parental");
        global.metrica.set_flag("first_action_menu", true);
        // Saved at once, so the next run does not count as first again. The first press sends only
        // the first-session event, while a first corner entry sends both of its events.
        save_map(global.metrica, metrica_file);
    } else {
        metrica_send("main_menu", "action", "btn_parental");
    }
}

void parent_corner_enter() {
    if (!global.metrica.get_flag("first_enter_pc")) {
        metrica_send("parent_corner", "first_enter", std::to_string(global.run_count));
        global.metrica.set_flag("first_enter_pc", true);
        save_map(global.metrica, metrica_file);
    }
    metrica_send("parent_corner", "enter");
}

void scr_privacy() {
    const ServiceSettings& s = service_settings();
    open_link(global.os_type == OS::iOS ? s.privacy_ios : s.privacy_other);
}

void scr_terms() {
    const ServiceSettings& s = service_settings();
    open_link(global.os_type == OS::iOS ? s.terms_ios : s.terms_other);
}
