# images.sh TARGET FOLDER: small image files of every kind that Bildam reads.
set -eu
folder=$2
seed() {
    file=$1
    shift
    convert rose: -resize 13x9 "$@" "${file%:*}:$folder/${file#*:}"
}

case $1 in
    bmp)
        seed bmp3:paletted -colors 200 -compress none
        seed bmp2:os2-paletted -colors 200
        seed bmp2:os2
        seed bmp3:plain
        seed bmp:555 -define bmp:subtype=RGB555
        seed bmp:565 -define bmp:subtype=RGB565
        seed bmp:alpha -alpha set
        ;;
    gif)
        seed gif:plain -colors 16 -set comment seed
        seed gif:interlaced -colors 4 -interlace GIF
        seed gif:animated -colors 8 \( +clone -negate -repage +3+2 -transparent black \) -set delay 5
        seed gif:full-table -resize 90x70 -seed 1 +noise Random
        ;;
    tga)
        for packing in none rle; do
            seed tga:paletted-$packing -colors 16 -type Palette -compress $packing
            seed tga:555-$packing -depth 5 -compress $packing
            seed tga:plain-$packing -posterize 2 -type TrueColor -compress $packing
            seed tga:alpha-$packing -type TrueColorAlpha -compress $packing
        done
        ;;
esac
