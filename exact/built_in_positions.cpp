// Made by tools/cities/make_built_in_positions.py from exact/data/world_cities.tsv:
// run it again when either changes, rather than edit this file.
#include "exact/built_in_positions.h"

#include <array>
#include <cstdint>

namespace {

struct PlacePosition {
    int16_t Location;
    GeoPosition Position;
};

constexpr std::array<PlacePosition, 144> Positions {{
    {  2, {36.75, 3.06}}, // Algiers, Algeria: Algiers
    {  3, {52.37, 4.89}}, // Amsterdam, Netherlands: Amsterdam
    {  4, {61.15, -149.11}}, // Anchorage, United States: Anchorage
    {  5, {39.93, 32.85}}, // Ankara, Turkey: Ankara
    {  6, {37.98, 23.73}}, // Athens, Greece: Athens
    {  7, {33.76, -84.42}}, // Atlanta, United States: Atlanta
    {  8, {-36.84, 174.74}}, // Auckland, New Zealand: Auckland
    { 10, {33.32, 44.37}}, // Baghdad, Iraq: Baghdad
    { 11, {39.31, -76.61}}, // Baltimore, United States: Baltimore
    { 12, {13.75, 100.49}}, // Bangkok, Thailand: Bangkok
    { 13, {41.38, 2.18}}, // Barcelona, Spain: Barcelona
    { 14, {39.90, 116.41}}, // Beijing, China: Beijing
    { 15, {60.39, 5.33}}, // Bergen, Norway: Bergen
    { 16, {52.52, 13.40}}, // Berlin, Germany: Berlin
    { 18, {52.48, -1.90}}, // Birmingham, United Kingdom: Birmingham
    { 19, {33.53, -86.80}}, // Birmingham, United States: Birmingham
    { 20, {4.71, -74.07}}, // Bogota, Colombia: Bogotá
    { 21, {50.73, 7.10}}, // Bonn, Germany: Bonn
    { 22, {42.32, -71.09}}, // Boston, United States: Boston
    { 23, {50.85, 4.35}}, // Brussels, Belgium: Brussels
    { 24, {44.43, 26.10}}, // Bucharest, Rumania: Bucharest
    { 25, {47.49, 19.05}}, // Budapest, Hungary: Budapest
    { 26, {-34.60, -58.38}}, // Buenos Aires, Argentina: Buenos Aires
    { 27, {42.90, -78.85}}, // Buffalo, United States: Buffalo
    { 28, {30.04, 31.24}}, // Cairo, Egypt: Cairo
    { 29, {-35.29, 149.13}}, // Canberra, Australia: Canberra
    { 30, {23.13, 113.26}}, // Canton, China: Guangzhou
    { 31, {-33.93, 18.42}}, // Cape Town, South Africa: Cape Town
    { 32, {10.48, -66.90}}, // Caracas, Venezuela: Caracas
    { 33, {33.53, -7.58}}, // Casablanca, Morocco: Casablanca
    { 34, {41.84, -87.69}}, // Chicago, United States: Chicago
    { 35, {39.14, -84.51}}, // Cincinnati, United States: Cincinnati
    { 36, {41.48, -81.68}}, // Cleveland, United States: Cleveland
    { 37, {39.99, -82.99}}, // Columbus (OH), United States: Columbus
    { 38, {55.68, 12.57}}, // Copenhagen, Denmark: Copenhagen
    { 39, {32.79, -96.77}}, // Dallas, United States: Dallas
    { 40, {39.76, -104.88}}, // Denver, United States: Denver
    { 41, {42.38, -83.10}}, // Detroit, United States: Detroit
    { 42, {51.05, 13.74}}, // Dresden, Germany: Dresden
    { 43, {53.35, -6.26}}, // Dublin, Ireland: Dublin
    { 45, {32.78, -97.35}}, // Fort Worth, United States: Fort Worth
    { 46, {50.11, 8.68}}, // Frankfurt, Germany: Frankfurt
    { 48, {57.71, 11.97}}, // Goteburg, Sweden: Gothenburg
    { 49, {20.68, -103.35}}, // Guadalajara, Mexico: Guadalajara
    { 50, {53.55, 10.00}}, // Hamburg, Germany: Hamburg
    { 51, {21.03, 105.85}}, // Hanoi, Vietnam: Hanoi
    { 52, {23.14, -82.36}}, // Havana, Cuba: Havana
    { 53, {60.17, 24.94}}, // Helsinki, Finland: Helsinki
    { 54, {22.30, 114.20}}, // Hong Kong, (U.K./H.K.): Hong Kong
    { 55, {21.33, -157.85}}, // Honolulu, United States: Honolulu
    { 56, {29.79, -95.39}}, // Houston, United States: Houston
    { 57, {39.78, -86.15}}, // Indianapolis, United States: Indianapolis
    { 58, {41.01, 28.95}}, // Istanbul, Turkey: Istanbul
    { 59, {-6.17, 106.83}}, // Jakarta, Indonesia: Jakarta
    { 60, {31.78, 35.21}}, // Jerusalem, Israel: Jerusalem
    { 61, {-26.20, 28.05}}, // Johannesburg, South Africa: Johannesburg
    { 62, {39.12, -94.55}}, // Kansas City, United States: Kansas City
    { 63, {24.86, 67.01}}, // Karachi, Pakistan: Karachi
    { 64, {50.27, 19.02}}, // Katowice, Poland: Katowice
    { 65, {15.50, 32.56}}, // Khartoum, Sudan: Khartoum
    { 66, {50.45, 30.52}}, // Kiev, Ukraine: Kyiv
    { 67, {17.97, -76.79}}, // Kingston, Jamaica: Kingston
    { 68, {-4.33, 15.32}}, // Kinshasa, Zaire: Kinshasa
    { 69, {35.01, 135.77}}, // Kyoto, Japan: Kyoto
    { 70, {6.46, 3.38}}, // Lagos, Nigeria: Lagos
    { 71, {36.23, -115.27}}, // Las Vegas, United States: Las Vegas
    { 72, {51.34, 12.38}}, // Leipzig, Germany: Leipzig
    { 73, {-12.06, -77.04}}, // Lima, Peru: Lima
    { 74, {51.51, -0.13}}, // London, United Kingdom: London
    { 75, {34.11, -118.41}}, // Los Angeles, United States: Los Angeles
    { 76, {49.84, 24.03}}, // Lviv, Ukraine: Lviv
    { 77, {45.76, 4.84}}, // Lyon, France: Lyon
    { 78, {40.42, -3.70}}, // Madrid, Spain: Madrid
    { 79, {53.48, -2.25}}, // Manchester, United Kingdom: Manchester
    { 80, {14.60, 120.98}}, // Manila, Philippines: Manila
    { 81, {55.61, 13.04}}, // Malmo, Sweden: Malmö
    { 82, {43.30, 5.37}}, // Marseilles, France: Marseille
    { 84, {-37.81, 144.96}}, // Melbourne, Australia: Melbourne
    { 85, {35.11, -89.97}}, // Memphis, United States: Memphis
    { 86, {53.90, 27.57}}, // Mensk, Belarus: Minsk
    { 87, {19.43, -99.13}}, // Mexico City, Mexico: Mexico City
    { 88, {25.78, -80.21}}, // Miami, United States: Miami
    { 89, {45.47, 9.19}}, // Milan, Italy: Milan
    { 90, {43.06, -87.97}}, // Milwaukee, United States: Milwaukee
    { 91, {44.96, -93.27}}, // Minneapolis, United States: Minneapolis
    { 92, {25.67, -100.30}}, // Monterrey, Mexico: Monterrey
    { 93, {45.51, -73.56}}, // Montreal, Canada: Montréal
    { 94, {55.76, 37.62}}, // Moscow, Russia: Moscow
    { 95, {48.14, 11.57}}, // Munich, Germany: Munich
    { 96, {35.18, 136.90}}, // Nagoya, Japan: Nagoya
    { 97, {40.83, 14.25}}, // Naples, Italy: Naples
    { 98, {25.08, -77.34}}, // Nassau, Bahamas: Nassau
    { 99, {30.07, -89.93}}, // New Orleans, United States: New Orleans
    {100, {40.69, -73.92}}, // New York, United States: New York
    {102, {43.70, 7.27}}, // Nice, France: Nice
    {103, {34.69, 135.50}}, // Osaka/Kobe, Japan: Osaka
    {104, {59.91, 10.74}}, // Oslo, Norway: Oslo
    {105, {45.42, -75.69}}, // Ottawa, Canada: Ottawa
    {106, {48.86, 2.35}}, // Paris, France: Paris
    {107, {-31.96, 115.86}}, // Perth, Australia: Perth
    {108, {40.01, -75.13}}, // Philadelphia, United States: Philadelphia
    {109, {33.57, -112.09}}, // Phoenix, United States: Phoenix
    {110, {40.44, -79.98}}, // Pittsburgh, United States: Pittsburgh
    {111, {45.54, -122.65}}, // Portland, United States: Portland
    {112, {35.18, 129.07}}, // Pusan, South Korea: Busan
    {113, {46.81, -71.21}}, // Quebec, Canada: Quebec City
    {114, {64.15, -21.94}}, // Reykjavik, Iceland: Reykjavík
    {115, {-22.91, -43.21}}, // Rio de Janeiro, Brazil: Rio de Janeiro
    {116, {41.89, 12.48}}, // Rome, Italy: Rome
    {117, {38.57, -121.47}}, // Sacramento, United States: Sacramento
    {118, {38.64, -90.25}}, // St. Louis, United States: St. Louis
    {119, {44.95, -93.10}}, // St. Paul, United States: St. Paul
    {120, {59.95, 30.32}}, // St. Petersburg, Russia: Saint Petersburg
    {121, {40.78, -111.93}}, // Salt Lake City, United States: Salt Lake City
    {122, {29.46, -98.52}}, // San Antonio, United States: San Antonio
    {123, {32.83, -117.12}}, // San Diego, United States: San Diego
    {124, {37.76, -122.44}}, // San Francisco, United States: San Francisco
    {125, {-33.44, -70.65}}, // Santiago, Chile: Santiago
    {126, {-23.55, -46.63}}, // Sao Paulo, Brazil: São Paulo
    {127, {43.07, 141.35}}, // Sapporo, Japan: Sapporo
    {128, {47.62, -122.32}}, // Seattle, United States: Seattle
    {129, {37.56, 126.99}}, // Seoul, South Korea: Seoul
    {130, {31.17, 121.47}}, // Shanghai, China: Shanghai
    {131, {41.80, 123.43}}, // Shenyang, China: Shenyang
    {132, {1.30, 103.80}}, // Singapore, Singapore: Singapore
    {133, {59.33, 18.07}}, // Stockholm, Sweden: Stockholm
    {134, {-33.87, 151.21}}, // Sydney, Australia: Sydney
    {135, {25.04, 121.56}}, // Taipei, Taiwan: Taipei
    {136, {14.10, -87.22}}, // Tegucigalpa, Honduras: Tegucigalpa
    {137, {32.08, 34.78}}, // Tel Aviv, Israel: Tel Aviv-Yafo
    {138, {39.15, 117.21}}, // Tianjin, China: Tianjin
    {139, {35.69, 139.69}}, // Tokyo, Japan: Tokyo
    {140, {43.74, -79.37}}, // Toronto, Canada: Toronto
    {141, {32.89, 13.19}}, // Tripoli, Libya: Tripoli
    {142, {45.08, 7.68}}, // Turin, Italy: Turin
    {148, {49.25, -123.10}}, // Vancouver, Canada: Vancouver
    {149, {59.62, 16.55}}, // Vasteras, Sweden: Västerås
    {150, {48.21, 16.37}}, // Vienna, Austria: Vienna
    {151, {52.23, 21.01}}, // Warsaw, Poland: Warsaw
    {152, {38.90, -77.02}}, // Washington, D.C., U.S.: Washington
    {153, {49.88, -97.15}}, // Winnipeg, Canada: Winnipeg
    {154, {30.59, 114.29}}, // Wuhan, China: Wuhan
    {155, {35.44, 139.64}}, // Yokohama, Japan: Yokohama
    {156, {47.37, 8.54}}, // Zurich, Switzerland: Zürich
}};

}

std::optional<GeoPosition> BuiltInPosition(int location)
{
    for (const PlacePosition& place : Positions)
        if (place.Location == location)
            return place.Position;
    return std::nullopt;
}
