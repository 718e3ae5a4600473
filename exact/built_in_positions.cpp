// Made by tools/cities/make_built_in_positions.py from exact/data/world_cities.tsv:
// run it again when either changes, rather than edit this file.
#include "exact/built_in_positions.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

struct PlacePosition {
    int16_t Location;
    GeoPosition Position;
    std::string_view Country; // ISO 3166 code
};

constexpr std::array<PlacePosition, 144> Positions {{
    {  2, {36.75, 3.06}, "DZ"}, // Algiers, Algeria: Algiers
    {  3, {52.37, 4.89}, "NL"}, // Amsterdam, Netherlands: Amsterdam
    {  4, {61.15, -149.11}, "US"}, // Anchorage, United States: Anchorage
    {  5, {39.93, 32.85}, "TR"}, // Ankara, Turkey: Ankara
    {  6, {37.98, 23.73}, "GR"}, // Athens, Greece: Athens
    {  7, {33.76, -84.42}, "US"}, // Atlanta, United States: Atlanta
    {  8, {-36.84, 174.74}, "NZ"}, // Auckland, New Zealand: Auckland
    { 10, {33.32, 44.37}, "IQ"}, // Baghdad, Iraq: Baghdad
    { 11, {39.31, -76.61}, "US"}, // Baltimore, United States: Baltimore
    { 12, {13.75, 100.49}, "TH"}, // Bangkok, Thailand: Bangkok
    { 13, {41.38, 2.18}, "ES"}, // Barcelona, Spain: Barcelona
    { 14, {39.90, 116.41}, "CN"}, // Beijing, China: Beijing
    { 15, {60.39, 5.33}, "NO"}, // Bergen, Norway: Bergen
    { 16, {52.52, 13.40}, "DE"}, // Berlin, Germany: Berlin
    { 18, {52.48, -1.90}, "GB"}, // Birmingham, United Kingdom: Birmingham
    { 19, {33.53, -86.80}, "US"}, // Birmingham, United States: Birmingham
    { 20, {4.71, -74.07}, "CO"}, // Bogota, Colombia: Bogotá
    { 21, {50.73, 7.10}, "DE"}, // Bonn, Germany: Bonn
    { 22, {42.32, -71.09}, "US"}, // Boston, United States: Boston
    { 23, {50.85, 4.35}, "BE"}, // Brussels, Belgium: Brussels
    { 24, {44.43, 26.10}, "RO"}, // Bucharest, Rumania: Bucharest
    { 25, {47.49, 19.05}, "HU"}, // Budapest, Hungary: Budapest
    { 26, {-34.60, -58.38}, "AR"}, // Buenos Aires, Argentina: Buenos Aires
    { 27, {42.90, -78.85}, "US"}, // Buffalo, United States: Buffalo
    { 28, {30.04, 31.24}, "EG"}, // Cairo, Egypt: Cairo
    { 29, {-35.29, 149.13}, "AU"}, // Canberra, Australia: Canberra
    { 30, {23.13, 113.26}, "CN"}, // Canton, China: Guangzhou
    { 31, {-33.93, 18.42}, "ZA"}, // Cape Town, South Africa: Cape Town
    { 32, {10.48, -66.90}, "VE"}, // Caracas, Venezuela: Caracas
    { 33, {33.53, -7.58}, "MA"}, // Casablanca, Morocco: Casablanca
    { 34, {41.84, -87.69}, "US"}, // Chicago, United States: Chicago
    { 35, {39.14, -84.51}, "US"}, // Cincinnati, United States: Cincinnati
    { 36, {41.48, -81.68}, "US"}, // Cleveland, United States: Cleveland
    { 37, {39.99, -82.99}, "US"}, // Columbus (OH), United States: Columbus
    { 38, {55.68, 12.57}, "DK"}, // Copenhagen, Denmark: Copenhagen
    { 39, {32.79, -96.77}, "US"}, // Dallas, United States: Dallas
    { 40, {39.76, -104.88}, "US"}, // Denver, United States: Denver
    { 41, {42.38, -83.10}, "US"}, // Detroit, United States: Detroit
    { 42, {51.05, 13.74}, "DE"}, // Dresden, Germany: Dresden
    { 43, {53.35, -6.26}, "IE"}, // Dublin, Ireland: Dublin
    { 45, {32.78, -97.35}, "US"}, // Fort Worth, United States: Fort Worth
    { 46, {50.11, 8.68}, "DE"}, // Frankfurt, Germany: Frankfurt
    { 48, {57.71, 11.97}, "SE"}, // Goteburg, Sweden: Gothenburg
    { 49, {20.68, -103.35}, "MX"}, // Guadalajara, Mexico: Guadalajara
    { 50, {53.55, 10.00}, "DE"}, // Hamburg, Germany: Hamburg
    { 51, {21.03, 105.85}, "VN"}, // Hanoi, Vietnam: Hanoi
    { 52, {23.14, -82.36}, "CU"}, // Havana, Cuba: Havana
    { 53, {60.17, 24.94}, "FI"}, // Helsinki, Finland: Helsinki
    { 54, {22.30, 114.20}, "HK"}, // Hong Kong, (U.K./H.K.): Hong Kong
    { 55, {21.33, -157.85}, "US"}, // Honolulu, United States: Honolulu
    { 56, {29.79, -95.39}, "US"}, // Houston, United States: Houston
    { 57, {39.78, -86.15}, "US"}, // Indianapolis, United States: Indianapolis
    { 58, {41.01, 28.95}, "TR"}, // Istanbul, Turkey: Istanbul
    { 59, {-6.17, 106.83}, "ID"}, // Jakarta, Indonesia: Jakarta
    { 60, {31.78, 35.21}, "IL"}, // Jerusalem, Israel: Jerusalem
    { 61, {-26.20, 28.05}, "ZA"}, // Johannesburg, South Africa: Johannesburg
    { 62, {39.12, -94.55}, "US"}, // Kansas City, United States: Kansas City
    { 63, {24.86, 67.01}, "PK"}, // Karachi, Pakistan: Karachi
    { 64, {50.27, 19.02}, "PL"}, // Katowice, Poland: Katowice
    { 65, {15.50, 32.56}, "SD"}, // Khartoum, Sudan: Khartoum
    { 66, {50.45, 30.52}, "UA"}, // Kiev, Ukraine: Kyiv
    { 67, {17.97, -76.79}, "JM"}, // Kingston, Jamaica: Kingston
    { 68, {-4.33, 15.32}, "CD"}, // Kinshasa, Zaire: Kinshasa
    { 69, {35.01, 135.77}, "JP"}, // Kyoto, Japan: Kyoto
    { 70, {6.46, 3.38}, "NG"}, // Lagos, Nigeria: Lagos
    { 71, {36.23, -115.27}, "US"}, // Las Vegas, United States: Las Vegas
    { 72, {51.34, 12.38}, "DE"}, // Leipzig, Germany: Leipzig
    { 73, {-12.06, -77.04}, "PE"}, // Lima, Peru: Lima
    { 74, {51.51, -0.13}, "GB"}, // London, United Kingdom: London
    { 75, {34.11, -118.41}, "US"}, // Los Angeles, United States: Los Angeles
    { 76, {49.84, 24.03}, "UA"}, // Lviv, Ukraine: Lviv
    { 77, {45.76, 4.84}, "FR"}, // Lyon, France: Lyon
    { 78, {40.42, -3.70}, "ES"}, // Madrid, Spain: Madrid
    { 79, {53.48, -2.25}, "GB"}, // Manchester, United Kingdom: Manchester
    { 80, {14.60, 120.98}, "PH"}, // Manila, Philippines: Manila
    { 81, {55.61, 13.04}, "SE"}, // Malmo, Sweden: Malmö
    { 82, {43.30, 5.37}, "FR"}, // Marseilles, France: Marseille
    { 84, {-37.81, 144.96}, "AU"}, // Melbourne, Australia: Melbourne
    { 85, {35.11, -89.97}, "US"}, // Memphis, United States: Memphis
    { 86, {53.90, 27.57}, "BY"}, // Mensk, Belarus: Minsk
    { 87, {19.43, -99.13}, "MX"}, // Mexico City, Mexico: Mexico City
    { 88, {25.78, -80.21}, "US"}, // Miami, United States: Miami
    { 89, {45.47, 9.19}, "IT"}, // Milan, Italy: Milan
    { 90, {43.06, -87.97}, "US"}, // Milwaukee, United States: Milwaukee
    { 91, {44.96, -93.27}, "US"}, // Minneapolis, United States: Minneapolis
    { 92, {25.67, -100.30}, "MX"}, // Monterrey, Mexico: Monterrey
    { 93, {45.51, -73.56}, "CA"}, // Montreal, Canada: Montréal
    { 94, {55.76, 37.62}, "RU"}, // Moscow, Russia: Moscow
    { 95, {48.14, 11.57}, "DE"}, // Munich, Germany: Munich
    { 96, {35.18, 136.90}, "JP"}, // Nagoya, Japan: Nagoya
    { 97, {40.83, 14.25}, "IT"}, // Naples, Italy: Naples
    { 98, {25.08, -77.34}, "BS"}, // Nassau, Bahamas: Nassau
    { 99, {30.07, -89.93}, "US"}, // New Orleans, United States: New Orleans
    {100, {40.69, -73.92}, "US"}, // New York, United States: New York
    {102, {43.70, 7.27}, "FR"}, // Nice, France: Nice
    {103, {34.69, 135.50}, "JP"}, // Osaka/Kobe, Japan: Osaka
    {104, {59.91, 10.74}, "NO"}, // Oslo, Norway: Oslo
    {105, {45.42, -75.69}, "CA"}, // Ottawa, Canada: Ottawa
    {106, {48.86, 2.35}, "FR"}, // Paris, France: Paris
    {107, {-31.96, 115.86}, "AU"}, // Perth, Australia: Perth
    {108, {40.01, -75.13}, "US"}, // Philadelphia, United States: Philadelphia
    {109, {33.57, -112.09}, "US"}, // Phoenix, United States: Phoenix
    {110, {40.44, -79.98}, "US"}, // Pittsburgh, United States: Pittsburgh
    {111, {45.54, -122.65}, "US"}, // Portland, United States: Portland
    {112, {35.18, 129.07}, "KR"}, // Pusan, South Korea: Busan
    {113, {46.81, -71.21}, "CA"}, // Quebec, Canada: Quebec City
    {114, {64.15, -21.94}, "IS"}, // Reykjavik, Iceland: Reykjavík
    {115, {-22.91, -43.21}, "BR"}, // Rio de Janeiro, Brazil: Rio de Janeiro
    {116, {41.89, 12.48}, "IT"}, // Rome, Italy: Rome
    {117, {38.57, -121.47}, "US"}, // Sacramento, United States: Sacramento
    {118, {38.64, -90.25}, "US"}, // St. Louis, United States: St. Louis
    {119, {44.95, -93.10}, "US"}, // St. Paul, United States: St. Paul
    {120, {59.95, 30.32}, "RU"}, // St. Petersburg, Russia: Saint Petersburg
    {121, {40.78, -111.93}, "US"}, // Salt Lake City, United States: Salt Lake City
    {122, {29.46, -98.52}, "US"}, // San Antonio, United States: San Antonio
    {123, {32.83, -117.12}, "US"}, // San Diego, United States: San Diego
    {124, {37.76, -122.44}, "US"}, // San Francisco, United States: San Francisco
    {125, {-33.44, -70.65}, "CL"}, // Santiago, Chile: Santiago
    {126, {-23.55, -46.63}, "BR"}, // Sao Paulo, Brazil: São Paulo
    {127, {43.07, 141.35}, "JP"}, // Sapporo, Japan: Sapporo
    {128, {47.62, -122.32}, "US"}, // Seattle, United States: Seattle
    {129, {37.56, 126.99}, "KR"}, // Seoul, South Korea: Seoul
    {130, {31.17, 121.47}, "CN"}, // Shanghai, China: Shanghai
    {131, {41.80, 123.43}, "CN"}, // Shenyang, China: Shenyang
    {132, {1.30, 103.80}, "SG"}, // Singapore, Singapore: Singapore
    {133, {59.33, 18.07}, "SE"}, // Stockholm, Sweden: Stockholm
    {134, {-33.87, 151.21}, "AU"}, // Sydney, Australia: Sydney
    {135, {25.04, 121.56}, "TW"}, // Taipei, Taiwan: Taipei
    {136, {14.10, -87.22}, "HN"}, // Tegucigalpa, Honduras: Tegucigalpa
    {137, {32.08, 34.78}, "IL"}, // Tel Aviv, Israel: Tel Aviv-Yafo
    {138, {39.15, 117.21}, "CN"}, // Tianjin, China: Tianjin
    {139, {35.69, 139.69}, "JP"}, // Tokyo, Japan: Tokyo
    {140, {43.74, -79.37}, "CA"}, // Toronto, Canada: Toronto
    {141, {32.89, 13.19}, "LY"}, // Tripoli, Libya: Tripoli
    {142, {45.08, 7.68}, "IT"}, // Turin, Italy: Turin
    {148, {49.25, -123.10}, "CA"}, // Vancouver, Canada: Vancouver
    {149, {59.62, 16.55}, "SE"}, // Vasteras, Sweden: Västerås
    {150, {48.21, 16.37}, "AT"}, // Vienna, Austria: Vienna
    {151, {52.23, 21.01}, "PL"}, // Warsaw, Poland: Warsaw
    {152, {38.90, -77.02}, "US"}, // Washington, D.C., U.S.: Washington
    {153, {49.88, -97.15}, "CA"}, // Winnipeg, Canada: Winnipeg
    {154, {30.59, 114.29}, "CN"}, // Wuhan, China: Wuhan
    {155, {35.44, 139.64}, "JP"}, // Yokohama, Japan: Yokohama
    {156, {47.37, 8.54}, "CH"}, // Zurich, Switzerland: Zürich
}};

}

std::optional<GeoPosition> BuiltInPosition(int location)
{
    for (const PlacePosition& place : Positions)
        if (place.Location == location)
            return place.Position;
    return std::nullopt;
}

std::string_view BuiltInCountry(int location)
{
    for (const PlacePosition& place : Positions)
        if (place.Location == location)
            return place.Country;
    return {};
}
