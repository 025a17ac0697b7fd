# Which folders of src/ each folder may include. A folder sees itself and everything below it;
# the order is the order of the libraries in src/CMakeLists.txt. A new folder must be placed
# here before it builds, and the build stops on any include that points upward.
set(QF_BELOW_core "")
set(QF_BELOW_engine "")
set(QF_BELOW_engine/ui engine)
set(QF_BELOW_platform engine engine/ui)
set(QF_BELOW_data core ${QF_BELOW_platform} platform)
set(QF_BELOW_tasks ${QF_BELOW_data} data)
set(QF_BELOW_services ${QF_BELOW_tasks} tasks)
set(QF_BELOW_board ${QF_BELOW_services} services)
set(QF_BELOW_props ${QF_BELOW_board} board)
set(QF_BELOW_input ${QF_BELOW_props} props)
set(QF_BELOW_ui ${QF_BELOW_input} input)
set(QF_BELOW_scenes/look ${QF_BELOW_ui} ui)
set(QF_BELOW_scenes ${QF_BELOW_scenes/look} scenes/look)
set(QF_BELOW_cli ${QF_BELOW_scenes} scenes)
set(QF_BELOW_app ${QF_BELOW_cli} cli)
# The balance simulator: its rounds see only the rules; its check against the game, the driver.
set(QF_BELOW_balance core)
set(QF_BELOW_sim ${QF_BELOW_cli} cli balance)
