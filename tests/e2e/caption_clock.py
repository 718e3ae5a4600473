"""Caption clock (IconTime=1): minimised, the window's title is the local time; restored,
it reads "Meridex" again."""

from meridex_e2e import Scenario, wait_until

with Scenario("caption_clock") as s:
    window = s.start_with_settings({"IconTime": "1"})
    s.check_equal(s.window_title(window.id), "Meridex", "the title before minimising")

    before = s.displayed_texts(s.ini_path())["CaptionText"][0]
    s.xdotool("windowminimize", "--sync", window.id)
    wait_until(lambda: s.wm_state(window.id) == "Iconic", what="the window to be minimised")
    title = wait_until(lambda: (lambda text: text if text not in (None, "Meridex") else None)(s.window_title(window.id)),
                       what="the title to change on minimising")
    after = s.displayed_texts(s.ini_path())["CaptionText"][0]
    # The minute may turn between the readings: the title is one of the two.
    s.check(title in (before, after), "the minimised title is %r, not the local time %r" % (title, after))
    s.check(any(character.isdigit() for character in title), "the minimised title %r holds no time" % title)

    s.xdotool("windowactivate", window.id)
    wait_until(lambda: s.wm_state(window.id) == "Normal", what="the window to be restored")
    wait_until(lambda: s.window_title(window.id) == "Meridex", what='the title to read "Meridex" again')
    s.screenshot("restored")
