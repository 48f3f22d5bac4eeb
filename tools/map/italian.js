// What the map says in Italian.
"use strict";

// [name, latitude, longitude, first level]
exports.COUNTRIES = [
    ["ITALIA", 43.1, 12.4, 3], ["SPAGNA", 39.4, -3.2, 3], ["FRANCIA", 46.8, 2.4, 3], ["POLONIA", 52, 19.4, 4],
    ["GERMANIA", 50.7, 10, 3], ["REGNO UNITO", 52.7, -1.6, 4], ["PORTOGALLO", 41.4, -8, 4], ["GRECIA", 39.6, 22, 4],
    ["ROMANIA", 45.8, 25, 4], ["UCRAINA", 49.2, 31.5, 3], ["SVEZIA", 62.5, 15.5, 3], ["FINLANDIA", 63.6, 26.5, 4],
    ["AUSTRIA", 47.4, 14.3, 4], ["TURCHIA", 39, 35, 3], ["MAROCCO", 32, -6, 4], ["ALGERIA", 28, 2.5, 2],
    ["LIBIA", 27, 17.5, 3], ["EGITTO", 26.5, 29.5, 4], ["VENEZUELA", 7.2, -66, 2], ["COLOMBIA", 3.6, -73.2, 4],
    ["BRASILE", -10, -52, 2], ["ARGENTINA", -35, -65, 2], ["STATI UNITI", 39.5, -99, 2], ["CANADA", 58, -105, 2],
    ["MESSICO", 24, -102.5, 3], ["RUSSIA", 60, 70, 2], ["CINA", 35, 103, 2], ["INDIA", 22, 79, 2],
    ["AUSTRALIA", -25, 134, 2], ["SUDAFRICA", -29.5, 24, 3],
];

exports.SEAS = [
    ["Oceano Atlantico", 30, -42, 2], ["Oceano Pacifico", 0, -135, 2], ["Oceano Indiano", -20, 78, 2],
    ["Mar Mediterraneo", 34.6, 19, 4], ["Mar Tirreno", 39.7, 12.4, 5], ["Mar Adriatico", 42.55, 15.7, 6],
    ["Mar Ionio", 38, 18.5, 5], ["Mar Ligure", 43.6, 9, 6], ["Mare del Nord", 56.3, 3, 4], ["Mar Baltico", 55.6, 18, 5],
    ["Mar Nero", 43.2, 34, 4], ["Mar dei Caraibi", 14.6, -73, 4], ["Golfo di Biscaglia", 45.2, -4.6, 5],
];

// The towns that the gazetteer names otherwise.
exports.ITALIAN = {
    Rome: "Roma", Milan: "Milano", Naples: "Napoli", Turin: "Torino", Genoa: "Genova", Florence: "Firenze",
    Venice: "Venezia", "Reggio nell'Emilia": "Reggio Emilia", "Carpi Centro": "Carpi", "Cava Dè Tirreni": "Cava de' Tirreni",
    London: "Londra", Edinburgh: "Edimburgo", Dublin: "Dublino", Lisbon: "Lisbona", Sevilla: "Siviglia",
    Zaragoza: "Saragozza", Barcelona: "Barcellona", Paris: "Parigi", Marseille: "Marsiglia", Lyon: "Lione",
    Toulouse: "Tolosa", Strasbourg: "Strasburgo", Brussels: "Bruxelles", Berlin: "Berlino", Munich: "Monaco di Baviera",
    Hamburg: "Amburgo", Stuttgart: "Stoccarda", Dresden: "Dresda", Bremen: "Brema", Bern: "Berna", "Zürich": "Zurigo",
    "Genève": "Ginevra", Basel: "Basilea", Prague: "Praga", Warsaw: "Varsavia", "Kraków": "Cracovia",
    "Gdańsk": "Danzica", "Wrocław": "Breslavia", Szczecin: "Stettino", Ljubljana: "Lubiana", Zagreb: "Zagabria",
    Split: "Spalato", Belgrade: "Belgrado", Bucharest: "Bucarest", Athens: "Atene", "Thessaloníki": "Salonicco",
    Copenhagen: "Copenaghen", Stockholm: "Stoccolma", Moscow: "Mosca", "Saint Petersburg": "San Pietroburgo",
    Tunis: "Tunisi", Algiers: "Algeri", Tangier: "Tangeri", Cairo: "Il Cairo", Beijing: "Pechino",
    "Mexico City": "Città del Messico",
};
