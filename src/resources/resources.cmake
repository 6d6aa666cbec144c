# The program's pictures: drawn at build time by tools/artgen into the build
# tree and compiled into tf_resources under ":/art/<name>.png". Nothing binary
# is kept in the sources.
set(TF_ART_NAMES
    picT picTblack picTbig picTbigBlack picTparket picTbigParket
    pBall pKrugMask ilpskin ilptshirt ilpmask
    plistConfig optBodyType courtSheet courtSheetWhite courtPreviewParquet
    splash startBackground pToolBox1 bodyTool imgLogoExport)
set(TF_ART_DIR ${CMAKE_CURRENT_BINARY_DIR}/art)
set(TF_ART_FILES)
foreach(name ${TF_ART_NAMES})
    list(APPEND TF_ART_FILES ${TF_ART_DIR}/${name}.png)
endforeach()

add_custom_command(
    OUTPUT ${TF_ART_FILES}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:artgen> ${TF_ART_DIR}
    DEPENDS artgen
    COMMENT "Drawing the program's pictures"
    VERBATIM)
set_source_files_properties(${TF_ART_FILES} PROPERTIES GENERATED TRUE)

qt_add_resources(tf_resources tf_art
    PREFIX /art
    BASE ${TF_ART_DIR}
    FILES ${TF_ART_FILES})
