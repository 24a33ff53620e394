<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>гггг.мм.дд чч:мм:сс</source>
        <translation>aaaa.mm.dd hh:mm:ss</translation>
    </message>
    <message>
        <source>гг.мм.дд</source>
        <translation>aa.mm.dd</translation>
    </message>
    <message>
        <source>мкс</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>сс:мс</source>
        <translation>ss:ms</translation>
    </message>
    <message>
        <source>мин</source>
        <translation>min</translation>
    </message>
    <message>
        <source>мм:сс</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>ч</source>
        <translation>h</translation>
    </message>
    <message>
        <source>чч:мм</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>чч:мм:сс</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>мл</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>фут</source>
        <translation>pie</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>кг/м3</source>
        <translation>kg/m3</translation>
    </message>
    <message>
        <source>мм2</source>
        <translation>mm2</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>кВ</source>
        <translation>kV</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>мА</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>кВт</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <source>кВА</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>ВА</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>кВАр</source>
        <translation>kvar</translation>
    </message>
    <message>
        <source>ВАр</source>
        <translation>var</translation>
    </message>
    <message>
        <source>Об/мин</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Гц/с</source>
        <translation>Hz/s</translation>
    </message>
    <message>
        <source>кОм</source>
        <translation>kOhm</translation>
    </message>
    <message>
        <source>МОм</source>
        <translation>MOhm</translation>
    </message>
    <message>
        <source>мОм</source>
        <translation>mOhm</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Ом/км</source>
        <translation>Ohm/km</translation>
    </message>
    <message>
        <source>атм</source>
        <translation>atm</translation>
    </message>
    <message>
        <source>ат</source>
        <translation>at</translation>
    </message>
    <message>
        <source>бар</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>кПа</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>МПа</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>%1F</source>
        <translation>%1F</translation>
    </message>
    <message>
        <source>%1C</source>
        <translation>%1C</translation>
    </message>
    <message>
        <source>м/с2</source>
        <translation>m/s2</translation>
    </message>
    <message>
        <source>мм/с2</source>
        <translation>mm/s2</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>мм/с</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>МПа/с</source>
        <translation>MPa/s</translation>
    </message>
    <message>
        <source>м3/ч</source>
        <translation>m3/h</translation>
    </message>
    <message>
        <source>барр/сут</source>
        <translation>bbl/d</translation>
    </message>
    <message>
        <source>барр/ч</source>
        <translation>bbl/h</translation>
    </message>
    <message>
        <source>м3/сут</source>
        <translation>m3/d</translation>
    </message>
    <message>
        <source>кВт·ч</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>кВАр·ч</source>
        <translation>kvarh</translation>
    </message>
    <message>
        <source>кВ·А·ч</source>
        <translation>kVAh</translation>
    </message>
    <message>
        <source>Н·м</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>мкГн</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>мГн</source>
        <translation>mH</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>В/Об/мин</source>
        <translation>V/rpm</translation>
    </message>
    <message>
        <source>Л.С.</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>AWG</source>
        <translation>AWG</translation>
    </message>
    <message>
        <source>кг/см2</source>
        <translation>kg/cm2</translation>
    </message>
    <message>
        <source>Обороты двиг.</source>
        <translation>RPM del motor</translation>
    </message>
    <message>
        <source>Ток фазы A</source>
        <translation>Corriente fase A</translation>
    </message>
    <message>
        <source>Ток фазы B</source>
        <translation>Corriente fase B</translation>
    </message>
    <message>
        <source>Ток фазы C</source>
        <translation>Corriente fase C</translation>
    </message>
    <message>
        <source>Дисбаланс токов</source>
        <translation>Desequilibrio de corrientes</translation>
    </message>
    <message>
        <source>Ток двигателя</source>
        <translation>Corriente del motor</translation>
    </message>
    <message>
        <source>Загрузка</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Средний ток</source>
        <translation>Corriente media</translation>
    </message>
    <message>
        <source>Коэф. мощности</source>
        <translation>Factor de potencia</translation>
    </message>
    <message>
        <source>Частота турб. вращения</source>
        <translation>Frec. de giro inverso</translation>
    </message>
    <message>
        <source>Сопротивление изоляции</source>
        <translation>Resistencia de aislamiento</translation>
    </message>
    <message>
        <source>Частота сети</source>
        <translation>Frecuencia de red</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Режим пуска</source>
        <translation>Modo de arranque</translation>
    </message>
    <message>
        <source>Режим работы</source>
        <translation>Modo de operación</translation>
    </message>
    <message>
        <source>Дисбаланс напряжений</source>
        <translation>Desbalance de tensión</translation>
    </message>
    <message>
        <source>Дверь СУ</source>
        <translation>Puerta de la estación</translation>
    </message>
    <message>
        <source>Параметр (23)</source>
        <translation>Parámetro (23)</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: состояние</source>
        <translation>ED 1: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: состояние</source>
        <translation>ED 2: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: состояние</source>
        <translation>ED 3: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: состояние</source>
        <translation>ED 4: estado</translation>
    </message>
    <message>
        <source>Период записи в работе</source>
        <translation>Período de registro en marcha</translation>
    </message>
    <message>
        <source>Период экстренной записи</source>
        <translation>Período de registro de emergencia</translation>
    </message>
    <message>
        <source>Период записи ТМС</source>
        <translation>Período de registro del sensor</translation>
    </message>
    <message>
        <source>Параметр (31)</source>
        <translation>Parámetro (31)</translation>
    </message>
    <message>
        <source>Номинальная мощность ТМПН</source>
        <translation>Potencia nominal del transf.</translation>
    </message>
    <message>
        <source>Номинальный ток ТМПН</source>
        <translation>Corriente nominal del transf.</translation>
    </message>
    <message>
        <source>Выбор отпайки ТМПН</source>
        <translation>Selección de toma del transf.</translation>
    </message>
    <message>
        <source>Длина кабеля</source>
        <translation>Longitud del cable</translation>
    </message>
    <message>
        <source>Сечение кабеля</source>
        <translation>Sección del cable</translation>
    </message>
    <message>
        <source>Рекомендуемая отпайка</source>
        <translation>Toma recomendada</translation>
    </message>
    <message>
        <source>Напряжение отпайки</source>
        <translation>Tensión de toma</translation>
    </message>
    <message>
        <source>Тип ТМС</source>
        <translation>Tipo de sensor de fondo</translation>
    </message>
    <message>
        <source>Номинальная подача насоса</source>
        <translation>Caudal nominal de la bomba</translation>
    </message>
    <message>
        <source>Напор</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Глубина спуска насоса</source>
        <translation>Profundidad de la bomba</translation>
    </message>
    <message>
        <source>Повыш. напр.: запрет пуска</source>
        <translation>Sobretensión: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Повыш. напр.: задерж. актив.</source>
        <translation>Sobretensión: retardo de activación</translation>
    </message>
    <message>
        <source>Повыш. напр.: задерж. срабат.</source>
        <translation>Sobretensión: retardo de disparo</translation>
    </message>
    <message>
        <source>Повыш. напр.: задержка АПВ</source>
        <translation>Sobretensión: retardo de rearranque</translation>
    </message>
    <message>
        <source>Повыш. напр.: кол-во АПВ</source>
        <translation>Sobretensión: límite de rearranques</translation>
    </message>
    <message>
        <source>Повыш. напр.: сброс сч. АПВ</source>
        <translation>Sobretensión: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Повыш. напр.: уставка</source>
        <translation>Sobretensión: consigna</translation>
    </message>
    <message>
        <source>Ток (51)</source>
        <translation>Corriente (51)</translation>
    </message>
    <message>
        <source>Параметр (52)</source>
        <translation>Parámetro (52)</translation>
    </message>
    <message>
        <source>Параметр (56)</source>
        <translation>Parámetro (56)</translation>
    </message>
    <message>
        <source>Напряжение (57)</source>
        <translation>Tensión (57)</translation>
    </message>
    <message>
        <source>Пониженное напряжение</source>
        <translation>Subtensión</translation>
    </message>
    <message>
        <source>Пониж. напр.: запрет пуска</source>
        <translation>Subtensión: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Пониж. напр.: задерж. актив.</source>
        <translation>Subtensión: retardo de activación</translation>
    </message>
    <message>
        <source>Пониж. напр.: задерж. срабат.</source>
        <translation>Subtensión: retardo de disparo</translation>
    </message>
    <message>
        <source>Пониж. напр.: задержка АПВ</source>
        <translation>Subtensión: retardo de rearranque</translation>
    </message>
    <message>
        <source>Пониж. напр.: кол-во АПВ</source>
        <translation>Subtensión: límite de rearranques</translation>
    </message>
    <message>
        <source>Пониж. напр.: сброс сч. АПВ</source>
        <translation>Subtensión: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Пониж. напр.: уставка</source>
        <translation>Subtensión: consigna</translation>
    </message>
    <message>
        <source>Параметр (68)</source>
        <translation>Parámetro (68)</translation>
    </message>
    <message>
        <source>Параметр (69)</source>
        <translation>Parámetro (69)</translation>
    </message>
    <message>
        <source>Параметр (70)</source>
        <translation>Parámetro (70)</translation>
    </message>
    <message>
        <source>Полная мощность (71)</source>
        <translation>Potencia aparente (71)</translation>
    </message>
    <message>
        <source>Напряжение (72)</source>
        <translation>Tensión (72)</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения</source>
        <translation>Desequilibrio de tensión</translation>
    </message>
    <message>
        <source>Дисб. напр.: запрет пуска</source>
        <translation>Desbal. tensión: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Дисб. напр.: задерж. актив.</source>
        <translation>Desbal. tensión: retardo de activación</translation>
    </message>
    <message>
        <source>Дисб. напр.: задерж. срабат.</source>
        <translation>Desbal. tensión: retardo de disparo</translation>
    </message>
    <message>
        <source>Дисб. напр.: задержка АПВ</source>
        <translation>Desbal. tensión: retardo de rearranque</translation>
    </message>
    <message>
        <source>Дисб. напр.: уставка</source>
        <translation>Desbal. tensión: consigna</translation>
    </message>
    <message>
        <source>Параметр (82)</source>
        <translation>Parámetro (82)</translation>
    </message>
    <message>
        <source>Параметр (83)</source>
        <translation>Parámetro (83)</translation>
    </message>
    <message>
        <source>Параметр (84)</source>
        <translation>Parámetro (84)</translation>
    </message>
    <message>
        <source>Ток (85)</source>
        <translation>Corriente (85)</translation>
    </message>
    <message>
        <source>Параметр (86)</source>
        <translation>Parámetro (86)</translation>
    </message>
    <message>
        <source>Параметр (87)</source>
        <translation>Parámetro (87)</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: запрет пуска</source>
        <translation>Desbal. corr. entrada: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: задержка АПВ</source>
        <translation>Desbal. corr. entrada: retardo de rearranque</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: кол-во АПВ</source>
        <translation>Desbal. corr. entrada: límite de rearranques</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: сброс сч. АПВ</source>
        <translation>Desbal. corr. entrada: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: уставка</source>
        <translation>Desbal. corr. entrada: consigna</translation>
    </message>
    <message>
        <source>Напряжение (96)</source>
        <translation>Tensión (96)</translation>
    </message>
    <message>
        <source>Сопротивление (98)</source>
        <translation>Resistencia (98)</translation>
    </message>
    <message>
        <source>Акт. мощность (101)</source>
        <translation>Potencia activa (101)</translation>
    </message>
    <message>
        <source>Напряжение (102)</source>
        <translation>Tensión (102)</translation>
    </message>
    <message>
        <source>Черед. фаз: запрет пуска</source>
        <translation>Secuencia de fases: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Параметр (105)</source>
        <translation>Parámetro (105)</translation>
    </message>
    <message>
        <source>Параметр (106)</source>
        <translation>Parámetro (106)</translation>
    </message>
    <message>
        <source>Время (107)</source>
        <translation>Tiempo (107)</translation>
    </message>
    <message>
        <source>Напряжение (108)</source>
        <translation>Tensión (108)</translation>
    </message>
    <message>
        <source>Порядок чередования фаз</source>
        <translation>Orden de fases</translation>
    </message>
    <message>
        <source>Параметр (111)</source>
        <translation>Parámetro (111)</translation>
    </message>
    <message>
        <source>Параметр (112)</source>
        <translation>Parámetro (112)</translation>
    </message>
    <message>
        <source>Параметр (116)</source>
        <translation>Parámetro (116)</translation>
    </message>
    <message>
        <source>Температура (117)</source>
        <translation>Temperatura (117)</translation>
    </message>
    <message>
        <source>Перегруз: задерж. актив.</source>
        <translation>Sobrecarga: retardo de activación</translation>
    </message>
    <message>
        <source>Перегруз: задерж. срабат.</source>
        <translation>Sobrecarga: retardo de disparo</translation>
    </message>
    <message>
        <source>Перегруз: кол-во АПВ</source>
        <translation>Sobrecarga: límite de rearranques</translation>
    </message>
    <message>
        <source>Перегруз: сброс сч. АПВ</source>
        <translation>Sobrecarga: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (126)</source>
        <translation>Parámetro (126)</translation>
    </message>
    <message>
        <source>Параметр (127)</source>
        <translation>Parámetro (127)</translation>
    </message>
    <message>
        <source>Параметр (131)</source>
        <translation>Parámetro (131)</translation>
    </message>
    <message>
        <source>Ток (132)</source>
        <translation>Corriente (132)</translation>
    </message>
    <message>
        <source>Недогруз (ЗСП)</source>
        <translation>Protección de subcarga</translation>
    </message>
    <message>
        <source>Недогруз: запрет пуска</source>
        <translation>Subcarga: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Недогруз: задерж. актив.</source>
        <translation>Subcarga: retardo de activación</translation>
    </message>
    <message>
        <source>Недогруз: задерж. срабат.</source>
        <translation>Subcarga: retardo de disparo</translation>
    </message>
    <message>
        <source>Недогруз: задержка АПВ</source>
        <translation>Subcarga: retardo de rearranque</translation>
    </message>
    <message>
        <source>Недогруз: кол-во АПВ</source>
        <translation>Subcarga: límite de rearranques</translation>
    </message>
    <message>
        <source>Параметр (146)</source>
        <translation>Parámetro (146)</translation>
    </message>
    <message>
        <source>Параметр (147)</source>
        <translation>Parámetro (147)</translation>
    </message>
    <message>
        <source>Предел тока двигателя</source>
        <translation>Límite de corriente del motor</translation>
    </message>
    <message>
        <source>Предел тока: запрет пуска</source>
        <translation>Límite de corriente: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Параметр (150)</source>
        <translation>Parámetro (150)</translation>
    </message>
    <message>
        <source>Параметр (151)</source>
        <translation>Parámetro (151)</translation>
    </message>
    <message>
        <source>Параметр (152)</source>
        <translation>Parámetro (152)</translation>
    </message>
    <message>
        <source>Предел тока: уставка</source>
        <translation>Límite de corriente: consigna</translation>
    </message>
    <message>
        <source>Параметр (156)</source>
        <translation>Parámetro (156)</translation>
    </message>
    <message>
        <source>Параметр (157)</source>
        <translation>Parámetro (157)</translation>
    </message>
    <message>
        <source>Параметр (161)</source>
        <translation>Parámetro (161)</translation>
    </message>
    <message>
        <source>Параметр (162)</source>
        <translation>Parámetro (162)</translation>
    </message>
    <message>
        <source>Дисбаланс токов двигателя</source>
        <translation>Desbalance de corrientes del motor</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: запрет пуска</source>
        <translation>Desbal. corr. motor: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: задерж. актив.</source>
        <translation>Desbal. corr. motor: retardo de activación</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: задерж. срабат.</source>
        <translation>Desbal. corr. motor: retardo de disparo</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: задержка АПВ</source>
        <translation>Desbal. corr. motor: retardo de rearranque</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: уставка</source>
        <translation>Desbal. corr. motor: consigna</translation>
    </message>
    <message>
        <source>Параметр (171)</source>
        <translation>Parámetro (171)</translation>
    </message>
    <message>
        <source>Параметр (172)</source>
        <translation>Parámetro (172)</translation>
    </message>
    <message>
        <source>Температура (176)</source>
        <translation>Temperatura (176)</translation>
    </message>
    <message>
        <source>Параметр (177)</source>
        <translation>Parámetro (177)</translation>
    </message>
    <message>
        <source>Турбинное вращение</source>
        <translation>Rotación inversa (turbina)</translation>
    </message>
    <message>
        <source>Турб. вращение: запрет пуска</source>
        <translation>Giro inverso: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Ток (180)</source>
        <translation>Corriente (180)</translation>
    </message>
    <message>
        <source>Турб. вращение: уставка</source>
        <translation>Giro inverso: consigna</translation>
    </message>
    <message>
        <source>Параметр (186)</source>
        <translation>Parámetro (186)</translation>
    </message>
    <message>
        <source>Параметр (187)</source>
        <translation>Parámetro (187)</translation>
    </message>
    <message>
        <source>Параметр (190)</source>
        <translation>Parámetro (190)</translation>
    </message>
    <message>
        <source>Параметр (191)</source>
        <translation>Parámetro (191)</translation>
    </message>
    <message>
        <source>Параметр (192)</source>
        <translation>Parámetro (192)</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД</source>
        <translation>Pérdida de sincronismo del motor PM</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: запрет пуска</source>
        <translation>Desincron. MIP: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: задерж. актив.</source>
        <translation>Desincron. MIP: retardo de activación</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: задерж. срабат.</source>
        <translation>Desincron. MIP: retardo de disparo</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: уставка</source>
        <translation>Desincron. MIP: consigna</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: время обнаруж.</source>
        <translation>Desincron. MIP: t. detección</translation>
    </message>
    <message>
        <source>Параметр (202)</source>
        <translation>Parámetro (202)</translation>
    </message>
    <message>
        <source>Параметр (205)</source>
        <translation>Parámetro (205)</translation>
    </message>
    <message>
        <source>Параметр (206)</source>
        <translation>Parámetro (206)</translation>
    </message>
    <message>
        <source>Параметр (207)</source>
        <translation>Parámetro (207)</translation>
    </message>
    <message>
        <source>Давление на приёме насоса</source>
        <translation>Presión de admisión de la bomba</translation>
    </message>
    <message>
        <source>P на приёме: запрет пуска</source>
        <translation>Presión admisión: bloqueo de arranque</translation>
    </message>
    <message>
        <source>P на приёме: задерж. актив.</source>
        <translation>Presión admisión: retardo de activación</translation>
    </message>
    <message>
        <source>P на приёме: уставка</source>
        <translation>Presión admisión: consigna</translation>
    </message>
    <message>
        <source>P на приёме: уставка АПВ</source>
        <translation>Presión admisión: consigna de rearranque</translation>
    </message>
    <message>
        <source>Параметр (217)</source>
        <translation>Parámetro (217)</translation>
    </message>
    <message>
        <source>Параметр (220)</source>
        <translation>Parámetro (220)</translation>
    </message>
    <message>
        <source>Параметр (221)</source>
        <translation>Parámetro (221)</translation>
    </message>
    <message>
        <source>Параметр (222)</source>
        <translation>Parámetro (222)</translation>
    </message>
    <message>
        <source>Температура двигателя</source>
        <translation>Temperatura del motor</translation>
    </message>
    <message>
        <source>Т-ра двиг.: запрет пуска</source>
        <translation>Temp. motor: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Т-ра двиг.: задерж. актив.</source>
        <translation>Temp. motor: retardo de activación</translation>
    </message>
    <message>
        <source>Т-ра двиг.: уставка</source>
        <translation>Temp. motor: consigna</translation>
    </message>
    <message>
        <source>Т-ра двиг.: уставка АПВ</source>
        <translation>Temp. motor: consigna de rearranque</translation>
    </message>
    <message>
        <source>Процент (232)</source>
        <translation>Porcentaje (232)</translation>
    </message>
    <message>
        <source>Параметр (235)</source>
        <translation>Parámetro (235)</translation>
    </message>
    <message>
        <source>Сопротивление (236)</source>
        <translation>Resistencia (236)</translation>
    </message>
    <message>
        <source>Параметр (237)</source>
        <translation>Parámetro (237)</translation>
    </message>
    <message>
        <source>Пониженное сопр. изоляции</source>
        <translation>Baja resistencia de aislamiento</translation>
    </message>
    <message>
        <source>R изоляции: запрет пуска</source>
        <translation>R aislamiento: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Параметр (240)</source>
        <translation>Parámetro (240)</translation>
    </message>
    <message>
        <source>R изоляции: уставка</source>
        <translation>R aislamiento: consigna</translation>
    </message>
    <message>
        <source>Параметр (246)</source>
        <translation>Parámetro (246)</translation>
    </message>
    <message>
        <source>R изоляции: источник</source>
        <translation>R aislamiento: fuente</translation>
    </message>
    <message>
        <source>Ток (250)</source>
        <translation>Corriente (250)</translation>
    </message>
    <message>
        <source>Параметр (251)</source>
        <translation>Parámetro (251)</translation>
    </message>
    <message>
        <source>Параметр (252)</source>
        <translation>Parámetro (252)</translation>
    </message>
    <message>
        <source>Вибрация двигателя</source>
        <translation>Vibración del motor</translation>
    </message>
    <message>
        <source>Вибрация: запрет пуска</source>
        <translation>Vibración: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Вибрация: задерж. актив.</source>
        <translation>Vibración: retardo de activación</translation>
    </message>
    <message>
        <source>Вибрация: уставка</source>
        <translation>Vibración: consigna</translation>
    </message>
    <message>
        <source>Параметр (261)</source>
        <translation>Parámetro (261)</translation>
    </message>
    <message>
        <source>Параметр (262)</source>
        <translation>Parámetro (262)</translation>
    </message>
    <message>
        <source>Параметр (265)</source>
        <translation>Parámetro (265)</translation>
    </message>
    <message>
        <source>Параметр (266)</source>
        <translation>Parámetro (266)</translation>
    </message>
    <message>
        <source>Параметр (267)</source>
        <translation>Parámetro (267)</translation>
    </message>
    <message>
        <source>Защита по ан. вх. 1</source>
        <translation>Protección EA 1</translation>
    </message>
    <message>
        <source>Ан. вх. 1: запрет пуска</source>
        <translation>EA 1: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Ан. вх. 1: задерж. актив.</source>
        <translation>EA 1: retardo de activación</translation>
    </message>
    <message>
        <source>Ан. вх. 1: уставка min</source>
        <translation>EA 1: consigna mín.</translation>
    </message>
    <message>
        <source>Параметр (276)</source>
        <translation>Parámetro (276)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: действие</source>
        <translation>EA 1: acción</translation>
    </message>
    <message>
        <source>Процент (280)</source>
        <translation>Porcentaje (280)</translation>
    </message>
    <message>
        <source>Параметр (281)</source>
        <translation>Parámetro (281)</translation>
    </message>
    <message>
        <source>Параметр (282)</source>
        <translation>Parámetro (282)</translation>
    </message>
    <message>
        <source>Защита по ан. вх. 2</source>
        <translation>Protección EA 2</translation>
    </message>
    <message>
        <source>Ан. вх. 2: запрет пуска</source>
        <translation>EA 2: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Ан. вх. 2: задерж. актив.</source>
        <translation>EA 2: retardo de activación</translation>
    </message>
    <message>
        <source>Ан. вх. 2: уставка min</source>
        <translation>EA 2: consigna mín.</translation>
    </message>
    <message>
        <source>Параметр (291)</source>
        <translation>Parámetro (291)</translation>
    </message>
    <message>
        <source>Ан. вх. 2: действие</source>
        <translation>EA 2: acción</translation>
    </message>
    <message>
        <source>Температура (295)</source>
        <translation>Temperatura (295)</translation>
    </message>
    <message>
        <source>Параметр (296)</source>
        <translation>Parámetro (296)</translation>
    </message>
    <message>
        <source>Время (297)</source>
        <translation>Tiempo (297)</translation>
    </message>
    <message>
        <source>Защита по ан. вх. 3</source>
        <translation>Protección EA 3</translation>
    </message>
    <message>
        <source>Ан. вх. 3: запрет пуска</source>
        <translation>EA 3: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Ан. вх. 3: задерж. актив.</source>
        <translation>EA 3: retardo de activación</translation>
    </message>
    <message>
        <source>Ан. вх. 3: уставка min</source>
        <translation>EA 3: consigna mín.</translation>
    </message>
    <message>
        <source>Параметр (306)</source>
        <translation>Parámetro (306)</translation>
    </message>
    <message>
        <source>Ан. вх. 3: действие</source>
        <translation>EA 3: acción</translation>
    </message>
    <message>
        <source>Параметр (310)</source>
        <translation>Parámetro (310)</translation>
    </message>
    <message>
        <source>Параметр (311)</source>
        <translation>Parámetro (311)</translation>
    </message>
    <message>
        <source>Параметр (312)</source>
        <translation>Parámetro (312)</translation>
    </message>
    <message>
        <source>Защита по ан. вх. 4</source>
        <translation>Protección EA 4</translation>
    </message>
    <message>
        <source>Ан. вх. 4: запрет пуска</source>
        <translation>EA 4: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Ан. вх. 4: задерж. актив.</source>
        <translation>EA 4: retardo de activación</translation>
    </message>
    <message>
        <source>Ан. вх. 4: уставка min</source>
        <translation>EA 4: consigna mín.</translation>
    </message>
    <message>
        <source>Частота (321)</source>
        <translation>Frecuencia (321)</translation>
    </message>
    <message>
        <source>Ан. вх. 4: действие</source>
        <translation>EA 4: acción</translation>
    </message>
    <message>
        <source>Частота (325)</source>
        <translation>Frecuencia (325)</translation>
    </message>
    <message>
        <source>Время (326)</source>
        <translation>Tiempo (326)</translation>
    </message>
    <message>
        <source>Параметр (327)</source>
        <translation>Parámetro (327)</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 1</source>
        <translation>Protección ED 1</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: запрет пуска</source>
        <translation>ED 1: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: задерж. актив.</source>
        <translation>ED 1: retardo de activación</translation>
    </message>
    <message>
        <source>Процент (335)</source>
        <translation>Porcentaje (335)</translation>
    </message>
    <message>
        <source>Параметр (336)</source>
        <translation>Parámetro (336)</translation>
    </message>
    <message>
        <source>Параметр (337)</source>
        <translation>Parámetro (337)</translation>
    </message>
    <message>
        <source>Параметр (340)</source>
        <translation>Parámetro (340)</translation>
    </message>
    <message>
        <source>Ток (341)</source>
        <translation>Corriente (341)</translation>
    </message>
    <message>
        <source>Параметр (342)</source>
        <translation>Parámetro (342)</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 2</source>
        <translation>Protección ED 2</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: запрет пуска</source>
        <translation>ED 2: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: задерж. актив.</source>
        <translation>ED 2: retardo de activación</translation>
    </message>
    <message>
        <source>Параметр (350)</source>
        <translation>Parámetro (350)</translation>
    </message>
    <message>
        <source>Параметр (351)</source>
        <translation>Parámetro (351)</translation>
    </message>
    <message>
        <source>Параметр (352)</source>
        <translation>Parámetro (352)</translation>
    </message>
    <message>
        <source>Параметр (355)</source>
        <translation>Parámetro (355)</translation>
    </message>
    <message>
        <source>Параметр (356)</source>
        <translation>Parámetro (356)</translation>
    </message>
    <message>
        <source>Параметр (357)</source>
        <translation>Parámetro (357)</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 3</source>
        <translation>Protección ED 3</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: запрет пуска</source>
        <translation>ED 3: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: задерж. актив.</source>
        <translation>ED 3: retardo de activación</translation>
    </message>
    <message>
        <source>Параметр (365)</source>
        <translation>Parámetro (365)</translation>
    </message>
    <message>
        <source>Время (366)</source>
        <translation>Tiempo (366)</translation>
    </message>
    <message>
        <source>Параметр (367)</source>
        <translation>Parámetro (367)</translation>
    </message>
    <message>
        <source>Параметр (370)</source>
        <translation>Parámetro (370)</translation>
    </message>
    <message>
        <source>Параметр (371)</source>
        <translation>Parámetro (371)</translation>
    </message>
    <message>
        <source>Процент (372)</source>
        <translation>Porcentaje (372)</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 4</source>
        <translation>Protección ED 4</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: запрет пуска</source>
        <translation>ED 4: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: задерж. актив.</source>
        <translation>ED 4: retardo de activación</translation>
    </message>
    <message>
        <source>Параметр (380)</source>
        <translation>Parámetro (380)</translation>
    </message>
    <message>
        <source>Частота (381)</source>
        <translation>Frecuencia (381)</translation>
    </message>
    <message>
        <source>Параметр (382)</source>
        <translation>Parámetro (382)</translation>
    </message>
    <message>
        <source>Параметр (385)</source>
        <translation>Parámetro (385)</translation>
    </message>
    <message>
        <source>Параметр (386)</source>
        <translation>Parámetro (386)</translation>
    </message>
    <message>
        <source>Параметр (387)</source>
        <translation>Parámetro (387)</translation>
    </message>
    <message>
        <source>Превышение числа пусков</source>
        <translation>Exceso de arranques</translation>
    </message>
    <message>
        <source>Число пусков: запрет пуска</source>
        <translation>Núm. arranques: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Параметр (390)</source>
        <translation>Parámetro (390)</translation>
    </message>
    <message>
        <source>Допустимое число пусков</source>
        <translation>Número máx. de arranques</translation>
    </message>
    <message>
        <source>Процент (396)</source>
        <translation>Porcentaje (396)</translation>
    </message>
    <message>
        <source>Период подсчёта пусков</source>
        <translation>Período de conteo de arranques</translation>
    </message>
    <message>
        <source>Параметр (400)</source>
        <translation>Parámetro (400)</translation>
    </message>
    <message>
        <source>Параметр (401)</source>
        <translation>Parámetro (401)</translation>
    </message>
    <message>
        <source>Блокировка двери</source>
        <translation>Bloqueo de puerta</translation>
    </message>
    <message>
        <source>Дверь: запрет пуска</source>
        <translation>Puerta: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Параметр (404)</source>
        <translation>Parámetro (404)</translation>
    </message>
    <message>
        <source>Параметр (408)</source>
        <translation>Parámetro (408)</translation>
    </message>
    <message>
        <source>Параметр (409)</source>
        <translation>Parámetro (409)</translation>
    </message>
    <message>
        <source>Параметр (410)</source>
        <translation>Parámetro (410)</translation>
    </message>
    <message>
        <source>Параметр (413)</source>
        <translation>Parámetro (413)</translation>
    </message>
    <message>
        <source>Параметр (414)</source>
        <translation>Parámetro (414)</translation>
    </message>
    <message>
        <source>Давление (415)</source>
        <translation>Presión (415)</translation>
    </message>
    <message>
        <source>Полная мощность (416)</source>
        <translation>Potencia aparente (416)</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП</source>
        <translation>Protecciones de hardware del VDF</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: запрет пуска</source>
        <translation>Prot. hardware VDF: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Параметр (419)</source>
        <translation>Parámetro (419)</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: задержка АПВ</source>
        <translation>Prot. hardware VDF: retardo de rearranque</translation>
    </message>
    <message>
        <source>Параметр (424)</source>
        <translation>Parámetro (424)</translation>
    </message>
    <message>
        <source>Параметр (425)</source>
        <translation>Parámetro (425)</translation>
    </message>
    <message>
        <source>Параметр (428)</source>
        <translation>Parámetro (428)</translation>
    </message>
    <message>
        <source>Давление (429)</source>
        <translation>Presión (429)</translation>
    </message>
    <message>
        <source>Параметр (430)</source>
        <translation>Parámetro (430)</translation>
    </message>
    <message>
        <source>Ток (431)</source>
        <translation>Corriente (431)</translation>
    </message>
    <message>
        <source>Параметр (432)</source>
        <translation>Parámetro (432)</translation>
    </message>
    <message>
        <source>УКИ: запрет пуска</source>
        <translation>Monitor de aislamiento: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Напряжение (434)</source>
        <translation>Tensión (434)</translation>
    </message>
    <message>
        <source>Параметр (438)</source>
        <translation>Parámetro (438)</translation>
    </message>
    <message>
        <source>Параметр (439)</source>
        <translation>Parámetro (439)</translation>
    </message>
    <message>
        <source>Параметр (440)</source>
        <translation>Parámetro (440)</translation>
    </message>
    <message>
        <source>Частота (443)</source>
        <translation>Frecuencia (443)</translation>
    </message>
    <message>
        <source>Сопротивление (444)</source>
        <translation>Resistencia (444)</translation>
    </message>
    <message>
        <source>Ток (445)</source>
        <translation>Corriente (445)</translation>
    </message>
    <message>
        <source>Параметр (446)</source>
        <translation>Parámetro (446)</translation>
    </message>
    <message>
        <source>Периодика: время паузы</source>
        <translation>Periódico: tiempo de pausa</translation>
    </message>
    <message>
        <source>Ток (451)</source>
        <translation>Corriente (451)</translation>
    </message>
    <message>
        <source>Периодика: до останова</source>
        <translation>Periódico: t. hasta parada</translation>
    </message>
    <message>
        <source>Параметр (453)</source>
        <translation>Parámetro (453)</translation>
    </message>
    <message>
        <source>Черед. частот: время F1</source>
        <translation>Altern. frec.: tiempo F1</translation>
    </message>
    <message>
        <source>Черед. частот: темп к F1</source>
        <translation>Altern. frec.: rampa a F1</translation>
    </message>
    <message>
        <source>Черед. частот: темп к F2</source>
        <translation>Altern. frec.: rampa a F2</translation>
    </message>
    <message>
        <source>Черед. частот: частота F2</source>
        <translation>Altern. frec.: frecuencia F2</translation>
    </message>
    <message>
        <source>Черед. частот: кол-во циклов</source>
        <translation>Altern. frec.: ciclos</translation>
    </message>
    <message>
        <source>ВНР: темп</source>
        <translation>Puesta en rég.: rampa</translation>
    </message>
    <message>
        <source>Ток (467)</source>
        <translation>Corriente (467)</translation>
    </message>
    <message>
        <source>Параметр (468)</source>
        <translation>Parámetro (468)</translation>
    </message>
    <message>
        <source>Параметр (469)</source>
        <translation>Parámetro (469)</translation>
    </message>
    <message>
        <source>Параметр (470)</source>
        <translation>Parámetro (470)</translation>
    </message>
    <message>
        <source>Параметр (471)</source>
        <translation>Parámetro (471)</translation>
    </message>
    <message>
        <source>Параметр (472)</source>
        <translation>Parámetro (472)</translation>
    </message>
    <message>
        <source>Время удерж. главного экрана</source>
        <translation>Tiempo de pantalla principal</translation>
    </message>
    <message>
        <source>Поддержание параметра</source>
        <translation>Mantenimiento de parámetro</translation>
    </message>
    <message>
        <source>Поддержание: параметр</source>
        <translation>Mantenimiento: magnitud</translation>
    </message>
    <message>
        <source>Поддержание: зависимость</source>
        <translation>Mantenimiento: dependencia</translation>
    </message>
    <message>
        <source>Поддержание: уставка</source>
        <translation>Mantenimiento: consigna</translation>
    </message>
    <message>
        <source>Поддержание: коэф. П</source>
        <translation>Mantenimiento: ganancia P</translation>
    </message>
    <message>
        <source>Поддержание: время И</source>
        <translation>Mantenimiento: tiempo I</translation>
    </message>
    <message>
        <source>Поддержание: шаг частоты</source>
        <translation>Mantenimiento: paso de frec.</translation>
    </message>
    <message>
        <source>Поддержание: период</source>
        <translation>Mantenimiento: período</translation>
    </message>
    <message>
        <source>Встряхивание</source>
        <translation>Sacudida</translation>
    </message>
    <message>
        <source>Встряхивание: частота F1</source>
        <translation>Sacudida: frecuencia F1</translation>
    </message>
    <message>
        <source>Встряхивание: частота F2</source>
        <translation>Sacudida: frecuencia F2</translation>
    </message>
    <message>
        <source>Встряхивание: кол-во циклов</source>
        <translation>Sacudida: ciclos</translation>
    </message>
    <message>
        <source>Встряхивание: время F1</source>
        <translation>Sacudida: tiempo F1</translation>
    </message>
    <message>
        <source>Встряхивание: время F2</source>
        <translation>Sacudida: tiempo F2</translation>
    </message>
    <message>
        <source>Ток (489)</source>
        <translation>Corriente (489)</translation>
    </message>
    <message>
        <source>Давление (491)</source>
        <translation>Presión (491)</translation>
    </message>
    <message>
        <source>Напряжение (492)</source>
        <translation>Tensión (492)</translation>
    </message>
    <message>
        <source>Опт. напр.: период</source>
        <translation>Optim. tensión: período</translation>
    </message>
    <message>
        <source>Опт. напр.: нижний предел</source>
        <translation>Optim. tensión: límite inf.</translation>
    </message>
    <message>
        <source>Опт. напр.: верхний предел</source>
        <translation>Optim. tensión: límite sup.</translation>
    </message>
    <message>
        <source>Прокачка газа</source>
        <translation>Bombeo de gas</translation>
    </message>
    <message>
        <source>Прокачка газа: частота F1</source>
        <translation>Bombeo de gas: frec. F1</translation>
    </message>
    <message>
        <source>Прокачка газа: время F2</source>
        <translation>Bombeo de gas: tiempo F2</translation>
    </message>
    <message>
        <source>Режим токоограничения</source>
        <translation>Modo de limitación de corriente</translation>
    </message>
    <message>
        <source>Токоогр.: уставка</source>
        <translation>Lim. corriente: consigna</translation>
    </message>
    <message>
        <source>Параметр (505)</source>
        <translation>Parámetro (505)</translation>
    </message>
    <message>
        <source>Токоогр.: темп снижения F</source>
        <translation>Lim. corriente: rampa de F</translation>
    </message>
    <message>
        <source>Температура (507)</source>
        <translation>Temperatura (507)</translation>
    </message>
    <message>
        <source>Температура (509)</source>
        <translation>Temperatura (509)</translation>
    </message>
    <message>
        <source>Параметр (510)</source>
        <translation>Parámetro (510)</translation>
    </message>
    <message>
        <source>Параметр (511)</source>
        <translation>Parámetro (511)</translation>
    </message>
    <message>
        <source>Напряжение (512)</source>
        <translation>Tensión (512)</translation>
    </message>
    <message>
        <source>Акт. мощность (513)</source>
        <translation>Potencia activa (513)</translation>
    </message>
    <message>
        <source>R изоляции: коэф. коррекции</source>
        <translation>R aislamiento: corrección</translation>
    </message>
    <message>
        <source>Номер месторождения</source>
        <translation>Número de yacimiento</translation>
    </message>
    <message>
        <source>Номер куста</source>
        <translation>Número de plataforma</translation>
    </message>
    <message>
        <source>Номер скважины</source>
        <translation>Número de pozo</translation>
    </message>
    <message>
        <source>Общее время простоя</source>
        <translation>Tiempo total parado</translation>
    </message>
    <message>
        <source>Количество остановов</source>
        <translation>Número de paradas</translation>
    </message>
    <message>
        <source>Количество срабатываний защит</source>
        <translation>Disparos de protección</translation>
    </message>
    <message>
        <source>Количество АПВ</source>
        <translation>Número de rearranques</translation>
    </message>
    <message>
        <source>Пусков после сброса</source>
        <translation>Arranques desde el reset</translation>
    </message>
    <message>
        <source>Длит. последней работы</source>
        <translation>Duración última marcha</translation>
    </message>
    <message>
        <source>Длит. последнего простоя</source>
        <translation>Duración última parada</translation>
    </message>
    <message>
        <source>Время с момента пуска</source>
        <translation>Tiempo desde arranque</translation>
    </message>
    <message>
        <source>Время с момента останова</source>
        <translation>Tiempo desde parada</translation>
    </message>
    <message>
        <source>Пусков за сутки</source>
        <translation>Arranques hoy</translation>
    </message>
    <message>
        <source>Причина последнего пуска</source>
        <translation>Motivo del último arranque</translation>
    </message>
    <message>
        <source>Время последнего останова</source>
        <translation>Hora de la última parada</translation>
    </message>
    <message>
        <source>Причина последнего останова</source>
        <translation>Motivo de la última parada</translation>
    </message>
    <message>
        <source>Ток при останове</source>
        <translation>Corriente en la parada</translation>
    </message>
    <message>
        <source>Частота при останове</source>
        <translation>Frecuencia en la parada</translation>
    </message>
    <message>
        <source>Параметр (538)</source>
        <translation>Parámetro (538)</translation>
    </message>
    <message>
        <source>Напряжение (539)</source>
        <translation>Tensión (539)</translation>
    </message>
    <message>
        <source>Заводской номер</source>
        <translation>Número de fábrica</translation>
    </message>
    <message>
        <source>Версия ПО</source>
        <translation>Versión del software</translation>
    </message>
    <message>
        <source>Сопротивление (542)</source>
        <translation>Resistencia (542)</translation>
    </message>
    <message>
        <source>Дата сборки ПО</source>
        <translation>Fecha de compilación</translation>
    </message>
    <message>
        <source>Параметр (548)</source>
        <translation>Parámetro (548)</translation>
    </message>
    <message>
        <source>Температура (549)</source>
        <translation>Temperatura (549)</translation>
    </message>
    <message>
        <source>Серийный номер СУ</source>
        <translation>Número de serie de la estación</translation>
    </message>
    <message>
        <source>Дата изготовления СУ</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Параметр (552)</source>
        <translation>Parámetro (552)</translation>
    </message>
    <message>
        <source>Параметр (553)</source>
        <translation>Parámetro (553)</translation>
    </message>
    <message>
        <source>Параметр (554)</source>
        <translation>Parámetro (554)</translation>
    </message>
    <message>
        <source>Параметр (555)</source>
        <translation>Parámetro (555)</translation>
    </message>
    <message>
        <source>Параметр (556)</source>
        <translation>Parámetro (556)</translation>
    </message>
    <message>
        <source>Параметр (557)</source>
        <translation>Parámetro (557)</translation>
    </message>
    <message>
        <source>Параметр (558)</source>
        <translation>Parámetro (558)</translation>
    </message>
    <message>
        <source>Параметр (559)</source>
        <translation>Parámetro (559)</translation>
    </message>
    <message>
        <source>Параметр (560)</source>
        <translation>Parámetro (560)</translation>
    </message>
    <message>
        <source>Параметр (561)</source>
        <translation>Parámetro (561)</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Параметр (563)</source>
        <translation>Parámetro (563)</translation>
    </message>
    <message>
        <source>Текущий месяц</source>
        <translation>Mes actual</translation>
    </message>
    <message>
        <source>Текущий день</source>
        <translation>Día actual</translation>
    </message>
    <message>
        <source>Полная мощность (566)</source>
        <translation>Potencia aparente (566)</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Парольная защита</source>
        <translation>Protección por contraseña</translation>
    </message>
    <message>
        <source>Текущий уровень доступа</source>
        <translation>Nivel de acceso actual</translation>
    </message>
    <message>
        <source>Пароль первого уровня</source>
        <translation>Contraseña primer nivel</translation>
    </message>
    <message>
        <source>Пароль второго уровня</source>
        <translation>Contraseña segundo nivel</translation>
    </message>
    <message>
        <source>Пароль третьего уровня</source>
        <translation>Contraseña tercer nivel</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Параметр (579)</source>
        <translation>Parámetro (579)</translation>
    </message>
    <message>
        <source>Адрес Modbus</source>
        <translation>Dirección Modbus</translation>
    </message>
    <message>
        <source>Чётность</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Стоп-биты</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Задержка ответа</source>
        <translation>Retardo de respuesta</translation>
    </message>
    <message>
        <source>Давление</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Виброускорение</source>
        <translation>Aceleración de vibración</translation>
    </message>
    <message>
        <source>Частота (588)</source>
        <translation>Frecuencia (588)</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Параметр (590)</source>
        <translation>Parámetro (590)</translation>
    </message>
    <message>
        <source>Частота (591)</source>
        <translation>Frecuencia (591)</translation>
    </message>
    <message>
        <source>Команда стоп</source>
        <translation>Orden de parada</translation>
    </message>
    <message>
        <source>Команда пуск</source>
        <translation>Orden de arranque</translation>
    </message>
    <message>
        <source>Считать архив</source>
        <translation>Leer registro</translation>
    </message>
    <message>
        <source>Очистить архив</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Очистить сервисный архив</source>
        <translation>Borrar registro de servicio</translation>
    </message>
    <message>
        <source>Время (597)</source>
        <translation>Tiempo (597)</translation>
    </message>
    <message>
        <source>Параметр (598)</source>
        <translation>Parámetro (598)</translation>
    </message>
    <message>
        <source>Параметр (599)</source>
        <translation>Parámetro (599)</translation>
    </message>
    <message>
        <source>Время (601)</source>
        <translation>Tiempo (601)</translation>
    </message>
    <message>
        <source>Повыш. напр.: сброс уставок</source>
        <translation>Sobretensión: valores de fábrica</translation>
    </message>
    <message>
        <source>Пониж. напр.: сброс уставок</source>
        <translation>Subtensión: valores de fábrica</translation>
    </message>
    <message>
        <source>Дисб. напр.: сброс уставок</source>
        <translation>Desbal. tensión: valores de fábrica</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: сброс уставок</source>
        <translation>Desbal. corr. entrada: valores de fábrica</translation>
    </message>
    <message>
        <source>Черед. фаз: сброс уставок</source>
        <translation>Secuencia de fases: valores de fábrica</translation>
    </message>
    <message>
        <source>Перегруз: сброс уставок</source>
        <translation>Sobrecarga: valores de fábrica</translation>
    </message>
    <message>
        <source>Недогруз: сброс уставок</source>
        <translation>Subcarga: valores de fábrica</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: сброс уставок</source>
        <translation>Desbal. corr. motor: valores de fábrica</translation>
    </message>
    <message>
        <source>Турб. вращение: сброс уставок</source>
        <translation>Giro inverso: valores de fábrica</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: сброс уставок</source>
        <translation>Desincron. MIP: valores de fábrica</translation>
    </message>
    <message>
        <source>Процент (614)</source>
        <translation>Porcentaje (614)</translation>
    </message>
    <message>
        <source>Параметр (615)</source>
        <translation>Parámetro (615)</translation>
    </message>
    <message>
        <source>P на приёме: сброс уставок</source>
        <translation>Presión admisión: valores de fábrica</translation>
    </message>
    <message>
        <source>Т-ра двиг.: сброс уставок</source>
        <translation>Temp. motor: valores de fábrica</translation>
    </message>
    <message>
        <source>R изоляции: сброс уставок</source>
        <translation>R aislamiento: valores de fábrica</translation>
    </message>
    <message>
        <source>Вибрация: сброс уставок</source>
        <translation>Vibración: valores de fábrica</translation>
    </message>
    <message>
        <source>Ток (620)</source>
        <translation>Corriente (620)</translation>
    </message>
    <message>
        <source>Параметр (621)</source>
        <translation>Parámetro (621)</translation>
    </message>
    <message>
        <source>Частота (622)</source>
        <translation>Frecuencia (622)</translation>
    </message>
    <message>
        <source>Параметр (623)</source>
        <translation>Parámetro (623)</translation>
    </message>
    <message>
        <source>Параметр (624)</source>
        <translation>Parámetro (624)</translation>
    </message>
    <message>
        <source>Ток (625)</source>
        <translation>Corriente (625)</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: сброс уставок</source>
        <translation>ED 1: valores de fábrica</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: сброс уставок</source>
        <translation>ED 2: valores de fábrica</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: сброс уставок</source>
        <translation>ED 3: valores de fábrica</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: сброс уставок</source>
        <translation>ED 4: valores de fábrica</translation>
    </message>
    <message>
        <source>Параметр (630)</source>
        <translation>Parámetro (630)</translation>
    </message>
    <message>
        <source>Сброс счётчиков</source>
        <translation>Reset de contadores</translation>
    </message>
    <message>
        <source>Параметр (634)</source>
        <translation>Parámetro (634)</translation>
    </message>
    <message>
        <source>Запрет пуска</source>
        <translation>Arranque bloqueado</translation>
    </message>
    <message>
        <source>Параметр (636)</source>
        <translation>Parámetro (636)</translation>
    </message>
    <message>
        <source>Недогруз: уставка АПВ</source>
        <translation>Subcarga: consigna de rearranque</translation>
    </message>
    <message>
        <source>Параметр (638)</source>
        <translation>Parámetro (638)</translation>
    </message>
    <message>
        <source>Время (639)</source>
        <translation>Tiempo (639)</translation>
    </message>
    <message>
        <source>Параметр (640)</source>
        <translation>Parámetro (640)</translation>
    </message>
    <message>
        <source>Параметр (643)</source>
        <translation>Parámetro (643)</translation>
    </message>
    <message>
        <source>Параметр (644)</source>
        <translation>Parámetro (644)</translation>
    </message>
    <message>
        <source>Параметр (645)</source>
        <translation>Parámetro (645)</translation>
    </message>
    <message>
        <source>Параметр (646)</source>
        <translation>Parámetro (646)</translation>
    </message>
    <message>
        <source>Напряжение (647)</source>
        <translation>Tensión (647)</translation>
    </message>
    <message>
        <source>Параметр (648)</source>
        <translation>Parámetro (648)</translation>
    </message>
    <message>
        <source>Параметр (651)</source>
        <translation>Parámetro (651)</translation>
    </message>
    <message>
        <source>Частота (652)</source>
        <translation>Frecuencia (652)</translation>
    </message>
    <message>
        <source>Параметр (653)</source>
        <translation>Parámetro (653)</translation>
    </message>
    <message>
        <source>Параметр (654)</source>
        <translation>Parámetro (654)</translation>
    </message>
    <message>
        <source>Параметр (655)</source>
        <translation>Parámetro (655)</translation>
    </message>
    <message>
        <source>Параметр (656)</source>
        <translation>Parámetro (656)</translation>
    </message>
    <message>
        <source>Параметр (657)</source>
        <translation>Parámetro (657)</translation>
    </message>
    <message>
        <source>Частота (658)</source>
        <translation>Frecuencia (658)</translation>
    </message>
    <message>
        <source>Процент (659)</source>
        <translation>Porcentaje (659)</translation>
    </message>
    <message>
        <source>Процент (661)</source>
        <translation>Porcentaje (661)</translation>
    </message>
    <message>
        <source>Параметр (662)</source>
        <translation>Parámetro (662)</translation>
    </message>
    <message>
        <source>Параметр (663)</source>
        <translation>Parámetro (663)</translation>
    </message>
    <message>
        <source>Напряжение (665)</source>
        <translation>Tensión (665)</translation>
    </message>
    <message>
        <source>Состояние СУ</source>
        <translation>Estado de la estación</translation>
    </message>
    <message>
        <source>Параметр (667)</source>
        <translation>Parámetro (667)</translation>
    </message>
    <message>
        <source>Гарантированный пуск</source>
        <translation>Arranque garantizado</translation>
    </message>
    <message>
        <source>Недогруз: АПВ по загрузке</source>
        <translation>Subcarga: rearranque por carga</translation>
    </message>
    <message>
        <source>Параметр (671)</source>
        <translation>Parámetro (671)</translation>
    </message>
    <message>
        <source>Толчковый пуск</source>
        <translation>Arranque por impulsos</translation>
    </message>
    <message>
        <source>Параметр (674)</source>
        <translation>Parámetro (674)</translation>
    </message>
    <message>
        <source>Толчковый: частота</source>
        <translation>Impulsos: frecuencia</translation>
    </message>
    <message>
        <source>Толчковый: время импульса</source>
        <translation>Impulsos: tiempo de impulso</translation>
    </message>
    <message>
        <source>Толчковый: кол-во импульсов</source>
        <translation>Impulsos: cantidad</translation>
    </message>
    <message>
        <source>Толчковый: подъём напряжения</source>
        <translation>Impulsos: refuerzo de tensión</translation>
    </message>
    <message>
        <source>Пуск с раскачкой</source>
        <translation>Arranque oscilante</translation>
    </message>
    <message>
        <source>Раскачка: кол-во качаний</source>
        <translation>Oscilante: oscilaciones</translation>
    </message>
    <message>
        <source>Раскачка: амплитуда</source>
        <translation>Oscilante: amplitud</translation>
    </message>
    <message>
        <source>Тип ЧРП</source>
        <translation>Tipo de VDF</translation>
    </message>
    <message>
        <source>Параметр (686)</source>
        <translation>Parámetro (686)</translation>
    </message>
    <message>
        <source>Параметр (688)</source>
        <translation>Parámetro (688)</translation>
    </message>
    <message>
        <source>Параметр (689)</source>
        <translation>Parámetro (689)</translation>
    </message>
    <message>
        <source>Поддержание: макс. частота</source>
        <translation>Mantenimiento: frec. máx.</translation>
    </message>
    <message>
        <source>Подхват</source>
        <translation>Arranque al vuelo</translation>
    </message>
    <message>
        <source>Ток (692)</source>
        <translation>Corriente (692)</translation>
    </message>
    <message>
        <source>Параметр (693)</source>
        <translation>Parámetro (693)</translation>
    </message>
    <message>
        <source>Индуктивность фильтра</source>
        <translation>Inductancia del filtro</translation>
    </message>
    <message>
        <source>Индуктивность двигателя</source>
        <translation>Inductancia del motor</translation>
    </message>
    <message>
        <source>Индуктивное сопр. фазы</source>
        <translation>Reactancia inductiva de fase</translation>
    </message>
    <message>
        <source>Напряжение КЗ ТМПН</source>
        <translation>Tensión de CC del transf.</translation>
    </message>
    <message>
        <source>Тип ТМПН</source>
        <translation>Tipo de transformador</translation>
    </message>
    <message>
        <source>Параметр (700)</source>
        <translation>Parámetro (700)</translation>
    </message>
    <message>
        <source>Связь с ЧРП</source>
        <translation>Enlace con VDF</translation>
    </message>
    <message>
        <source>Связь с ТМС</source>
        <translation>Enlace con sensor de fondo</translation>
    </message>
    <message>
        <source>Связь со счётчиком</source>
        <translation>Enlace con medidor</translation>
    </message>
    <message>
        <source>Тип счётчика</source>
        <translation>Tipo de medidor</translation>
    </message>
    <message>
        <source>Напряжение фазы B</source>
        <translation>Tensión fase B</translation>
    </message>
    <message>
        <source>Напряжение фазы C</source>
        <translation>Tensión fase C</translation>
    </message>
    <message>
        <source>Входной фильтр</source>
        <translation>Filtro de entrada</translation>
    </message>
    <message>
        <source>Ёмкость фильтра</source>
        <translation>Capacidad del filtro</translation>
    </message>
    <message>
        <source>Напряжение BC</source>
        <translation>Tensión BC</translation>
    </message>
    <message>
        <source>Напряжение CA</source>
        <translation>Tensión CA</translation>
    </message>
    <message>
        <source>Напряжение питания</source>
        <translation>Tensión de alimentación</translation>
    </message>
    <message>
        <source>Макс. рабочее напряжение</source>
        <translation>Tensión máx. de trabajo</translation>
    </message>
    <message>
        <source>Прогресс обновления ПО</source>
        <translation>Progreso de actualización</translation>
    </message>
    <message>
        <source>Размер обновления ПО</source>
        <translation>Tamaño de actualización</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: сброс уставок</source>
        <translation>Prot. hardware VDF: valores de fábrica</translation>
    </message>
    <message>
        <source>Встряхивание: темп</source>
        <translation>Sacudida: rampa</translation>
    </message>
    <message>
        <source>Ток (728)</source>
        <translation>Corriente (728)</translation>
    </message>
    <message>
        <source>Параметр (729)</source>
        <translation>Parámetro (729)</translation>
    </message>
    <message>
        <source>Пониж. напр.: отсчёт задерж.</source>
        <translation>Subtensión: cuenta de retardo</translation>
    </message>
    <message>
        <source>Дисб. напр.: отсчёт задерж.</source>
        <translation>Desbal. tensión: cuenta de retardo</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: отсчёт задерж.</source>
        <translation>Desbal. corr. entrada: cuenta de retardo</translation>
    </message>
    <message>
        <source>Черед. фаз: отсчёт задерж.</source>
        <translation>Secuencia de fases: cuenta de retardo</translation>
    </message>
    <message>
        <source>Перегруз: отсчёт задерж.</source>
        <translation>Sobrecarga: cuenta de retardo</translation>
    </message>
    <message>
        <source>Недогруз: отсчёт задерж.</source>
        <translation>Subcarga: cuenta de retardo</translation>
    </message>
    <message>
        <source>Предел тока: отсчёт задерж.</source>
        <translation>Límite de corriente: cuenta de retardo</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: отсчёт задерж.</source>
        <translation>Desbal. corr. motor: cuenta de retardo</translation>
    </message>
    <message>
        <source>Турб. вращение: отсчёт задерж.</source>
        <translation>Giro inverso: cuenta de retardo</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: отсчёт задерж.</source>
        <translation>Desincron. MIP: cuenta de retardo</translation>
    </message>
    <message>
        <source>P на приёме: отсчёт задерж.</source>
        <translation>Presión admisión: cuenta de retardo</translation>
    </message>
    <message>
        <source>Т-ра двиг.: отсчёт задерж.</source>
        <translation>Temp. motor: cuenta de retardo</translation>
    </message>
    <message>
        <source>R изоляции: отсчёт задерж.</source>
        <translation>R aislamiento: cuenta de retardo</translation>
    </message>
    <message>
        <source>Вибрация: отсчёт задерж.</source>
        <translation>Vibración: cuenta de retardo</translation>
    </message>
    <message>
        <source>Ан. вх. 1: отсчёт задерж.</source>
        <translation>EA 1: cuenta de retardo</translation>
    </message>
    <message>
        <source>Ан. вх. 2: отсчёт задерж.</source>
        <translation>EA 2: cuenta de retardo</translation>
    </message>
    <message>
        <source>Ан. вх. 3: отсчёт задерж.</source>
        <translation>EA 3: cuenta de retardo</translation>
    </message>
    <message>
        <source>Ан. вх. 4: отсчёт задерж.</source>
        <translation>EA 4: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: отсчёт задерж.</source>
        <translation>ED 1: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: отсчёт задерж.</source>
        <translation>ED 2: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: отсчёт задерж.</source>
        <translation>ED 3: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: отсчёт задерж.</source>
        <translation>ED 4: cuenta de retardo</translation>
    </message>
    <message>
        <source>Число пусков: отсчёт задерж.</source>
        <translation>Núm. arranques: cuenta de retardo</translation>
    </message>
    <message>
        <source>Дверь: отсчёт задерж.</source>
        <translation>Puerta: cuenta de retardo</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: отсчёт задерж.</source>
        <translation>Prot. hardware VDF: cuenta de retardo</translation>
    </message>
    <message>
        <source>УКИ: отсчёт задерж.</source>
        <translation>Monitor de aislamiento: cuenta de retardo</translation>
    </message>
    <message>
        <source>Обновить ПО?</source>
        <translation>¿Actualizar software?</translation>
    </message>
    <message>
        <source>Перезагрузка ПО</source>
        <translation>Reinicio del software</translation>
    </message>
    <message>
        <source>Период карусели экранов</source>
        <translation>Período del carrusel</translation>
    </message>
    <message>
        <source>Напряжение (766)</source>
        <translation>Tensión (766)</translation>
    </message>
    <message>
        <source>Напряжение (770)</source>
        <translation>Tensión (770)</translation>
    </message>
    <message>
        <source>Параметр (771)</source>
        <translation>Parámetro (771)</translation>
    </message>
    <message>
        <source>Сброс уставок ЧРП</source>
        <translation>Valores de fábrica del VDF</translation>
    </message>
    <message>
        <source>Макс. рабочая частота</source>
        <translation>Frec. máx. de trabajo</translation>
    </message>
    <message>
        <source>Параметр (775)</source>
        <translation>Parámetro (775)</translation>
    </message>
    <message>
        <source>ЧРП: ограничение вых. тока</source>
        <translation>VDF: límite corriente salida</translation>
    </message>
    <message>
        <source>Параметр (777)</source>
        <translation>Parámetro (777)</translation>
    </message>
    <message>
        <source>Потеря связи с ЧРП</source>
        <translation>Pérdida de enlace del VDF</translation>
    </message>
    <message>
        <source>Связь с ЧРП: задержка</source>
        <translation>Enlace VDF: retardo</translation>
    </message>
    <message>
        <source>Связь с ЧРП: сброс уставок</source>
        <translation>Enlace VDF: valores de fábrica</translation>
    </message>
    <message>
        <source>Параметр (781)</source>
        <translation>Parámetro (781)</translation>
    </message>
    <message>
        <source>Тип двигателя</source>
        <translation>Tipo de motor</translation>
    </message>
    <message>
        <source>Коэф. трансформации</source>
        <translation>Relación de transformación</translation>
    </message>
    <message>
        <source>Т-ра входного фильтра</source>
        <translation>Temp. del filtro de entrada</translation>
    </message>
    <message>
        <source>Толчковый: время паузы</source>
        <translation>Impulsos: tiempo de pausa</translation>
    </message>
    <message>
        <source>Толчковый: смена направления</source>
        <translation>Impulsos: cambio de sentido</translation>
    </message>
    <message>
        <source>Раскачка: частота</source>
        <translation>Oscilante: frecuencia</translation>
    </message>
    <message>
        <source>Раскачка: период</source>
        <translation>Oscilante: período</translation>
    </message>
    <message>
        <source>Раскачка: темп</source>
        <translation>Oscilante: rampa</translation>
    </message>
    <message>
        <source>Раскачка: конечная частота</source>
        <translation>Oscilante: frecuencia final</translation>
    </message>
    <message>
        <source>Параметр (799)</source>
        <translation>Parámetro (799)</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: тип</source>
        <translation>ED 2: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: тип</source>
        <translation>ED 3: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: тип</source>
        <translation>ED 4: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: действие</source>
        <translation>ED 3: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: действие</source>
        <translation>ED 4: acción</translation>
    </message>
    <message>
        <source>Напряжение на отпайке</source>
        <translation>Tensión en la toma</translation>
    </message>
    <message>
        <source>Параметр (809)</source>
        <translation>Parámetro (809)</translation>
    </message>
    <message>
        <source>Параметр (810)</source>
        <translation>Parámetro (810)</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: состояние</source>
        <translation>ED 7: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: состояние</source>
        <translation>ED 8: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: состояние</source>
        <translation>ED 9: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: состояние</source>
        <translation>ED 10: estado</translation>
    </message>
    <message>
        <source>Время (818)</source>
        <translation>Tiempo (818)</translation>
    </message>
    <message>
        <source>Т-ра платы контроллера</source>
        <translation>Temp. placa del controlador</translation>
    </message>
    <message>
        <source>Напряжение питания контроллера</source>
        <translation>Tensión alim. controlador</translation>
    </message>
    <message>
        <source>Параметр (821)</source>
        <translation>Parámetro (821)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: параметр</source>
        <translation>EA 1: magnitud</translation>
    </message>
    <message>
        <source>Параметр (823)</source>
        <translation>Parámetro (823)</translation>
    </message>
    <message>
        <source>Параметр (824)</source>
        <translation>Parámetro (824)</translation>
    </message>
    <message>
        <source>Процент (825)</source>
        <translation>Porcentaje (825)</translation>
    </message>
    <message>
        <source>Ан. вх. 2: параметр</source>
        <translation>EA 2: magnitud</translation>
    </message>
    <message>
        <source>Параметр (827)</source>
        <translation>Parámetro (827)</translation>
    </message>
    <message>
        <source>Параметр (828)</source>
        <translation>Parámetro (828)</translation>
    </message>
    <message>
        <source>Параметр (829)</source>
        <translation>Parámetro (829)</translation>
    </message>
    <message>
        <source>Ан. вх. 3: параметр</source>
        <translation>EA 3: magnitud</translation>
    </message>
    <message>
        <source>Параметр (832)</source>
        <translation>Parámetro (832)</translation>
    </message>
    <message>
        <source>Параметр (833)</source>
        <translation>Parámetro (833)</translation>
    </message>
    <message>
        <source>Ан. вх. 4: параметр</source>
        <translation>EA 4: magnitud</translation>
    </message>
    <message>
        <source>Параметр (835)</source>
        <translation>Parámetro (835)</translation>
    </message>
    <message>
        <source>Частота (836)</source>
        <translation>Frecuencia (836)</translation>
    </message>
    <message>
        <source>Температура (837)</source>
        <translation>Temperatura (837)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: значение</source>
        <translation>EA 1: valor</translation>
    </message>
    <message>
        <source>Ан. вх. 2: значение</source>
        <translation>EA 2: valor</translation>
    </message>
    <message>
        <source>Ан. вх. 3: значение</source>
        <translation>EA 3: valor</translation>
    </message>
    <message>
        <source>Ан. вх. 4: значение</source>
        <translation>EA 4: valor</translation>
    </message>
    <message>
        <source>Параметр (842)</source>
        <translation>Parámetro (842)</translation>
    </message>
    <message>
        <source>Код аварии ЧРП</source>
        <translation>Código de alarma del VDF</translation>
    </message>
    <message>
        <source>Код предупреждения ЧРП</source>
        <translation>Código de advertencia del VDF</translation>
    </message>
    <message>
        <source>Ан. вх. 1: тип аварии</source>
        <translation>EA 1: tipo de alarma</translation>
    </message>
    <message>
        <source>Ан. вх. 2: тип аварии</source>
        <translation>EA 2: tipo de alarma</translation>
    </message>
    <message>
        <source>Ан. вх. 3: тип аварии</source>
        <translation>EA 3: tipo de alarma</translation>
    </message>
    <message>
        <source>Ан. вх. 4: тип аварии</source>
        <translation>EA 4: tipo de alarma</translation>
    </message>
    <message>
        <source>Сохранять в архивах отказы датчиков</source>
        <translation>Registrar fallos de sensores</translation>
    </message>
    <message>
        <source>Сброс потреблённой энергии</source>
        <translation>Reset de energía consumida</translation>
    </message>
    <message>
        <source>Параметр (853)</source>
        <translation>Parámetro (853)</translation>
    </message>
    <message>
        <source>Параметр (854)</source>
        <translation>Parámetro (854)</translation>
    </message>
    <message>
        <source>Частота (855)</source>
        <translation>Frecuencia (855)</translation>
    </message>
    <message>
        <source>Параметр (856)</source>
        <translation>Parámetro (856)</translation>
    </message>
    <message>
        <source>Перегруз: тепловое состояние</source>
        <translation>Sobrecarga: estado térmico</translation>
    </message>
    <message>
        <source>Перегруз: время до срабат.</source>
        <translation>Sobrecarga: t. hasta disparo</translation>
    </message>
    <message>
        <source>ЧРП: контроль КЗ на землю</source>
        <translation>VDF: falla a tierra</translation>
    </message>
    <message>
        <source>Параметр (863)</source>
        <translation>Parámetro (863)</translation>
    </message>
    <message>
        <source>IP-адрес</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Маска подсети</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>USB-накопитель</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Встряхивание: состояние</source>
        <translation>Sacudida: estado</translation>
    </message>
    <message>
        <source>Параметр (874)</source>
        <translation>Parámetro (874)</translation>
    </message>
    <message>
        <source>Откл. питания: запрет пуска</source>
        <translation>Corte de red: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Температура (876)</source>
        <translation>Temperatura (876)</translation>
    </message>
    <message>
        <source>Время гарантированного пуска</source>
        <translation>T. de arranque garantizado</translation>
    </message>
    <message>
        <source>Параметр (879)</source>
        <translation>Parámetro (879)</translation>
    </message>
    <message>
        <source>Температура (880)</source>
        <translation>Temperatura (880)</translation>
    </message>
    <message>
        <source>Параметр (881)</source>
        <translation>Parámetro (881)</translation>
    </message>
    <message>
        <source>Ток (882)</source>
        <translation>Corriente (882)</translation>
    </message>
    <message>
        <source>Недогруз: загрузка (проверка)</source>
        <translation>Subcarga: carga en chequeo</translation>
    </message>
    <message>
        <source>Номинальный ток СУ</source>
        <translation>Corriente nominal estación</translation>
    </message>
    <message>
        <source>Слово состояния 2 (сохр.)</source>
        <translation>Palabra de estado 2 (guard.)</translation>
    </message>
    <message>
        <source>Слово состояния 3 (сохр.)</source>
        <translation>Palabra de estado 3 (guard.)</translation>
    </message>
    <message>
        <source>Слово состояния 4 (сохр.)</source>
        <translation>Palabra de estado 4 (guard.)</translation>
    </message>
    <message>
        <source>Связь с ЧРП: запросы</source>
        <translation>Enlace VDF: peticiones</translation>
    </message>
    <message>
        <source>Связь с ЧРП: ответы</source>
        <translation>Enlace VDF: respuestas</translation>
    </message>
    <message>
        <source>Связь с ЧРП: ошибки</source>
        <translation>Enlace VDF: errores</translation>
    </message>
    <message>
        <source>Связь с ЧРП: тайм-ауты</source>
        <translation>Enlace VDF: timeouts</translation>
    </message>
    <message>
        <source>Связь с ЧРП: ошибки CRC</source>
        <translation>Enlace VDF: errores CRC</translation>
    </message>
    <message>
        <source>Связь с ЧРП: исключения</source>
        <translation>Enlace VDF: excepciones</translation>
    </message>
    <message>
        <source>Связь с ЧРП: качество</source>
        <translation>Enlace VDF: calidad</translation>
    </message>
    <message>
        <source>Параметр (897)</source>
        <translation>Parámetro (897)</translation>
    </message>
    <message>
        <source>Параметр (898)</source>
        <translation>Parámetro (898)</translation>
    </message>
    <message>
        <source>Полная мощность (899)</source>
        <translation>Potencia aparente (899)</translation>
    </message>
    <message>
        <source>Время (900)</source>
        <translation>Tiempo (900)</translation>
    </message>
    <message>
        <source>Связь с ТМС: ответы</source>
        <translation>Enlace sensor: respuestas</translation>
    </message>
    <message>
        <source>Связь с ТМС: ошибки</source>
        <translation>Enlace sensor: errores</translation>
    </message>
    <message>
        <source>Связь с ТМС: тайм-ауты</source>
        <translation>Enlace sensor: timeouts</translation>
    </message>
    <message>
        <source>Связь с ТМС: качество</source>
        <translation>Enlace sensor: calidad</translation>
    </message>
    <message>
        <source>Параметр (908)</source>
        <translation>Parámetro (908)</translation>
    </message>
    <message>
        <source>Сброс счётчиков качества связи с ТМС</source>
        <translation>Reset contadores enlace sensor</translation>
    </message>
    <message>
        <source>Сброс счётчиков связи с ЧРП</source>
        <translation>Reset contadores enlace VDF</translation>
    </message>
    <message>
        <source>Время отложенного пуска</source>
        <translation>Hora de arranque diferido</translation>
    </message>
    <message>
        <source>Параметр (915)</source>
        <translation>Parámetro (915)</translation>
    </message>
    <message>
        <source>Параметр (916)</source>
        <translation>Parámetro (916)</translation>
    </message>
    <message>
        <source>Число пусков: сброс уставок</source>
        <translation>Núm. arranques: valores de fábrica</translation>
    </message>
    <message>
        <source>Минимальный расход</source>
        <translation>Caudal mínimo</translation>
    </message>
    <message>
        <source>Мин. расход: запрет пуска</source>
        <translation>Caudal mín.: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Мин. расход: задерж. актив.</source>
        <translation>Caudal mín.: retardo de activación</translation>
    </message>
    <message>
        <source>Мин. расход: задерж. срабат.</source>
        <translation>Caudal mín.: retardo de disparo</translation>
    </message>
    <message>
        <source>Мин. расход: задержка АПВ</source>
        <translation>Caudal mín.: retardo de rearranque</translation>
    </message>
    <message>
        <source>Мин. расход: сброс сч. АПВ</source>
        <translation>Caudal mín.: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Мин. расход: уставка</source>
        <translation>Caudal mín.: consigna</translation>
    </message>
    <message>
        <source>Параметр (926)</source>
        <translation>Parámetro (926)</translation>
    </message>
    <message>
        <source>Время (927)</source>
        <translation>Tiempo (927)</translation>
    </message>
    <message>
        <source>Параметр (928)</source>
        <translation>Parámetro (928)</translation>
    </message>
    <message>
        <source>Параметр (930)</source>
        <translation>Parámetro (930)</translation>
    </message>
    <message>
        <source>Сопротивление (931)</source>
        <translation>Resistencia (931)</translation>
    </message>
    <message>
        <source>Параметр (932)</source>
        <translation>Parámetro (932)</translation>
    </message>
    <message>
        <source>Мин. расход: отсчёт задерж.</source>
        <translation>Caudal mín.: cuenta de retardo</translation>
    </message>
    <message>
        <source>Ток (934)</source>
        <translation>Corriente (934)</translation>
    </message>
    <message>
        <source>Мин. расход: сброс уставок</source>
        <translation>Caudal mín.: valores de fábrica</translation>
    </message>
    <message>
        <source>P на выкиде: запрет пуска</source>
        <translation>Presión descarga: bloqueo de arranque</translation>
    </message>
    <message>
        <source>P на выкиде: задерж. актив.</source>
        <translation>Presión descarga: retardo de activación</translation>
    </message>
    <message>
        <source>P на выкиде: задерж. срабат.</source>
        <translation>Presión descarga: retardo de disparo</translation>
    </message>
    <message>
        <source>P на выкиде: задержка АПВ</source>
        <translation>Presión descarga: retardo de rearranque</translation>
    </message>
    <message>
        <source>P на выкиде: кол-во АПВ</source>
        <translation>Presión descarga: límite de rearranques</translation>
    </message>
    <message>
        <source>P на выкиде: сброс сч. АПВ</source>
        <translation>Presión descarga: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>P на выкиде: уставка</source>
        <translation>Presión descarga: consigna</translation>
    </message>
    <message>
        <source>P на выкиде: уставка АПВ</source>
        <translation>Presión descarga: consigna de rearranque</translation>
    </message>
    <message>
        <source>Сопротивление (945)</source>
        <translation>Resistencia (945)</translation>
    </message>
    <message>
        <source>Параметр (946)</source>
        <translation>Parámetro (946)</translation>
    </message>
    <message>
        <source>Процент (947)</source>
        <translation>Porcentaje (947)</translation>
    </message>
    <message>
        <source>Параметр (949)</source>
        <translation>Parámetro (949)</translation>
    </message>
    <message>
        <source>Температура (950)</source>
        <translation>Temperatura (950)</translation>
    </message>
    <message>
        <source>P на выкиде: отсчёт задерж.</source>
        <translation>Presión descarga: cuenta de retardo</translation>
    </message>
    <message>
        <source>Параметр (952)</source>
        <translation>Parámetro (952)</translation>
    </message>
    <message>
        <source>P на выкиде: сброс уставок</source>
        <translation>Presión descarga: valores de fábrica</translation>
    </message>
    <message>
        <source>Параметр (954)</source>
        <translation>Parámetro (954)</translation>
    </message>
    <message>
        <source>Отложенный пуск</source>
        <translation>Arranque diferido</translation>
    </message>
    <message>
        <source>Спецалг.: частота пуска</source>
        <translation>Alg. esp.: frec. de arranque</translation>
    </message>
    <message>
        <source>Параметр (957)</source>
        <translation>Parámetro (957)</translation>
    </message>
    <message>
        <source>Температура (959)</source>
        <translation>Temperatura (959)</translation>
    </message>
    <message>
        <source>Процент (960)</source>
        <translation>Porcentaje (960)</translation>
    </message>
    <message>
        <source>Опт. напр.: состояние</source>
        <translation>Optim. tensión: estado</translation>
    </message>
    <message>
        <source>Рел. вых. 1: действие</source>
        <translation>Relé 1: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 2: действие</source>
        <translation>Relé 2: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 3: действие</source>
        <translation>Relé 3: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 4: действие</source>
        <translation>Relé 4: acción</translation>
    </message>
    <message>
        <source>Предел тока: сброс уставок</source>
        <translation>Límite de corriente: valores de fábrica</translation>
    </message>
    <message>
        <source>Перегрев фильтра</source>
        <translation>Sobrecalentamiento del filtro</translation>
    </message>
    <message>
        <source>Перегр. фильтра: запрет пуска</source>
        <translation>Sobrecal. filtro: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Параметр (969)</source>
        <translation>Parámetro (969)</translation>
    </message>
    <message>
        <source>Перегр. фильтра: задерж. актив.</source>
        <translation>Sobrecal. filtro: retardo de activación</translation>
    </message>
    <message>
        <source>Перегр. фильтра: задерж. срабат.</source>
        <translation>Sobrecal. filtro: retardo de disparo</translation>
    </message>
    <message>
        <source>Перегр. фильтра: уставка</source>
        <translation>Sobrecal. filtro: consigna</translation>
    </message>
    <message>
        <source>Частота (974)</source>
        <translation>Frecuencia (974)</translation>
    </message>
    <message>
        <source>Параметр (976)</source>
        <translation>Parámetro (976)</translation>
    </message>
    <message>
        <source>Параметр (977)</source>
        <translation>Parámetro (977)</translation>
    </message>
    <message>
        <source>Параметр (978)</source>
        <translation>Parámetro (978)</translation>
    </message>
    <message>
        <source>Температура (979)</source>
        <translation>Temperatura (979)</translation>
    </message>
    <message>
        <source>Параметр (980)</source>
        <translation>Parámetro (980)</translation>
    </message>
    <message>
        <source>Параметр (981)</source>
        <translation>Parámetro (981)</translation>
    </message>
    <message>
        <source>Перегр. фильтра: отсчёт задерж.</source>
        <translation>Sobrecal. filtro: cuenta de retardo</translation>
    </message>
    <message>
        <source>Параметр (983)</source>
        <translation>Parámetro (983)</translation>
    </message>
    <message>
        <source>Перегр. фильтра: сброс уставок</source>
        <translation>Sobrecal. filtro: valores de fábrica</translation>
    </message>
    <message>
        <source>Параметр (985)</source>
        <translation>Parámetro (985)</translation>
    </message>
    <message>
        <source>Параметр (987)</source>
        <translation>Parámetro (987)</translation>
    </message>
    <message>
        <source>Температура (988)</source>
        <translation>Temperatura (988)</translation>
    </message>
    <message>
        <source>Параметр (989)</source>
        <translation>Parámetro (989)</translation>
    </message>
    <message>
        <source>Сопротивление (990)</source>
        <translation>Resistencia (990)</translation>
    </message>
    <message>
        <source>Параметр (991)</source>
        <translation>Parámetro (991)</translation>
    </message>
    <message>
        <source>Частота (993)</source>
        <translation>Frecuencia (993)</translation>
    </message>
    <message>
        <source>Параметр (994)</source>
        <translation>Parámetro (994)</translation>
    </message>
    <message>
        <source>Параметр (995)</source>
        <translation>Parámetro (995)</translation>
    </message>
    <message>
        <source>Параметр (996)</source>
        <translation>Parámetro (996)</translation>
    </message>
    <message>
        <source>Параметр (997)</source>
        <translation>Parámetro (997)</translation>
    </message>
    <message>
        <source>Процент (998)</source>
        <translation>Porcentaje (998)</translation>
    </message>
    <message>
        <source>Спецалг.: задержка останова</source>
        <translation>Alg. esp.: retardo de parada</translation>
    </message>
    <message>
        <source>Спецалгоритмы</source>
        <translation>Algoritmos especiales</translation>
    </message>
    <message>
        <source>Спецалг.: шаг частоты</source>
        <translation>Alg. esp.: paso de frecuencia</translation>
    </message>
    <message>
        <source>Спецалг.: период шага</source>
        <translation>Alg. esp.: período de paso</translation>
    </message>
    <message>
        <source>Спецалг.: уставка давления</source>
        <translation>Alg. esp.: consigna de presión</translation>
    </message>
    <message>
        <source>Спецалг.: гистерезис давления</source>
        <translation>Alg. esp.: histéresis presión</translation>
    </message>
    <message>
        <source>Спецалг.: уставка тока</source>
        <translation>Alg. esp.: consigna corriente</translation>
    </message>
    <message>
        <source>Спецалг.: уставка загрузки</source>
        <translation>Alg. esp.: consigna de carga</translation>
    </message>
    <message>
        <source>Параметр (1009)</source>
        <translation>Parámetro (1009)</translation>
    </message>
    <message>
        <source>Параметр (1011)</source>
        <translation>Parámetro (1011)</translation>
    </message>
    <message>
        <source>Пропуск резонансных частот</source>
        <translation>Salto de resonancias</translation>
    </message>
    <message>
        <source>Параметр (1013)</source>
        <translation>Parámetro (1013)</translation>
    </message>
    <message>
        <source>Резонанс: нижняя частота</source>
        <translation>Resonancia: frec. inferior</translation>
    </message>
    <message>
        <source>Резонанс: верхняя частота</source>
        <translation>Resonancia: frec. superior</translation>
    </message>
    <message>
        <source>Параметр (1017)</source>
        <translation>Parámetro (1017)</translation>
    </message>
    <message>
        <source>Параметр (1018)</source>
        <translation>Parámetro (1018)</translation>
    </message>
    <message>
        <source>Частота (1019)</source>
        <translation>Frecuencia (1019)</translation>
    </message>
    <message>
        <source>Пуск с синхронизацией</source>
        <translation>Arranque sincronizado</translation>
    </message>
    <message>
        <source>Синхронизация: частота</source>
        <translation>Sincronización: frecuencia</translation>
    </message>
    <message>
        <source>Синхронизация: время</source>
        <translation>Sincronización: tiempo</translation>
    </message>
    <message>
        <source>Частота (1024)</source>
        <translation>Frecuencia (1024)</translation>
    </message>
    <message>
        <source>Спецалг.: мин. частота</source>
        <translation>Alg. esp.: frec. mínima</translation>
    </message>
    <message>
        <source>Спецалг.: темп снижения F</source>
        <translation>Alg. esp.: rampa de bajada</translation>
    </message>
    <message>
        <source>Спецалг.: задержка АПВ</source>
        <translation>Alg. esp.: retardo rearranque</translation>
    </message>
    <message>
        <source>Процент (1029)</source>
        <translation>Porcentaje (1029)</translation>
    </message>
    <message>
        <source>Профиль двигателя</source>
        <translation>Perfil del motor</translation>
    </message>
    <message>
        <source>Сброс уставок</source>
        <translation>Restablecer consignas</translation>
    </message>
    <message>
        <source>R изоляции: смещение</source>
        <translation>R aislamiento: desplazamiento</translation>
    </message>
    <message>
        <source>R изоляции: знак смещения</source>
        <translation>R aislamiento: signo despl.</translation>
    </message>
    <message>
        <source>Подхват: частота поиска</source>
        <translation>Al vuelo: frec. de búsqueda</translation>
    </message>
    <message>
        <source>Подхват: ток поиска</source>
        <translation>Al vuelo: corriente búsqueda</translation>
    </message>
    <message>
        <source>Подхват: время поиска</source>
        <translation>Al vuelo: tiempo de búsqueda</translation>
    </message>
    <message>
        <source>Статус датчика P на приёме</source>
        <translation>Estado sensor P admisión</translation>
    </message>
    <message>
        <source>Параметр (1040)</source>
        <translation>Parámetro (1040)</translation>
    </message>
    <message>
        <source>Статус датчика Т двиг. 1</source>
        <translation>Estado sensor T motor 1</translation>
    </message>
    <message>
        <source>Статус датчика Т двиг. 2</source>
        <translation>Estado sensor T motor 2</translation>
    </message>
    <message>
        <source>Параметр (1043)</source>
        <translation>Parámetro (1043)</translation>
    </message>
    <message>
        <source>Параметр (1044)</source>
        <translation>Parámetro (1044)</translation>
    </message>
    <message>
        <source>Параметр (1045)</source>
        <translation>Parámetro (1045)</translation>
    </message>
    <message>
        <source>Параметр (1046)</source>
        <translation>Parámetro (1046)</translation>
    </message>
    <message>
        <source>Давление (1047)</source>
        <translation>Presión (1047)</translation>
    </message>
    <message>
        <source>Параметр (1048)</source>
        <translation>Parámetro (1048)</translation>
    </message>
    <message>
        <source>Время (1049)</source>
        <translation>Tiempo (1049)</translation>
    </message>
    <message>
        <source>Параметр (1050)</source>
        <translation>Parámetro (1050)</translation>
    </message>
    <message>
        <source>Удельная ЭДС двигателя</source>
        <translation>FEM específica del motor</translation>
    </message>
    <message>
        <source>Байпасные контакторы</source>
        <translation>Contactores de bypass</translation>
    </message>
    <message>
        <source>Параметр (1053)</source>
        <translation>Parámetro (1053)</translation>
    </message>
    <message>
        <source>Параметр (1054)</source>
        <translation>Parámetro (1054)</translation>
    </message>
    <message>
        <source>Контактор КМ1</source>
        <translation>Contactor KM1</translation>
    </message>
    <message>
        <source>Контактор КМ2</source>
        <translation>Contactor KM2</translation>
    </message>
    <message>
        <source>Параметр (1058)</source>
        <translation>Parámetro (1058)</translation>
    </message>
    <message>
        <source>Прямой пуск: напр. фазы A</source>
        <translation>Arr. directo: tensión fase A</translation>
    </message>
    <message>
        <source>Прямой пуск: напр. фазы B</source>
        <translation>Arr. directo: tensión fase B</translation>
    </message>
    <message>
        <source>Прямой пуск: напр. фазы C</source>
        <translation>Arr. directo: tensión fase C</translation>
    </message>
    <message>
        <source>Параметр (1062)</source>
        <translation>Parámetro (1062)</translation>
    </message>
    <message>
        <source>Параметр (1065)</source>
        <translation>Parámetro (1065)</translation>
    </message>
    <message>
        <source>Параметр (1066)</source>
        <translation>Parámetro (1066)</translation>
    </message>
    <message>
        <source>Частота (1068)</source>
        <translation>Frecuencia (1068)</translation>
    </message>
    <message>
        <source>Параметр (1069)</source>
        <translation>Parámetro (1069)</translation>
    </message>
    <message>
        <source>Параметр (1070)</source>
        <translation>Parámetro (1070)</translation>
    </message>
    <message>
        <source>Параметр (1071)</source>
        <translation>Parámetro (1071)</translation>
    </message>
    <message>
        <source>Параметр (1072)</source>
        <translation>Parámetro (1072)</translation>
    </message>
    <message>
        <source>Параметр (1073)</source>
        <translation>Parámetro (1073)</translation>
    </message>
    <message>
        <source>Сохранить уставки в профиль</source>
        <translation>Guardar consignas en perfil</translation>
    </message>
    <message>
        <source>Загрузить уставки из профиля</source>
        <translation>Cargar consignas del perfil</translation>
    </message>
    <message>
        <source>Активная конфигурация</source>
        <translation>Configuración activa</translation>
    </message>
    <message>
        <source>Сбросить все уставки</source>
        <translation>Restablecer todas las consignas</translation>
    </message>
    <message>
        <source>Профили с данными</source>
        <translation>Perfiles con datos</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию на USB</source>
        <translation>Guardar configuración en USB</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию с USB</source>
        <translation>Cargar configuración de USB</translation>
    </message>
    <message>
        <source>Параметр (1084)</source>
        <translation>Parámetro (1084)</translation>
    </message>
    <message>
        <source>Процент (1085)</source>
        <translation>Porcentaje (1085)</translation>
    </message>
    <message>
        <source>Параметр (1086)</source>
        <translation>Parámetro (1086)</translation>
    </message>
    <message>
        <source>Параметр (1087)</source>
        <translation>Parámetro (1087)</translation>
    </message>
    <message>
        <source>Температура (1088)</source>
        <translation>Temperatura (1088)</translation>
    </message>
    <message>
        <source>Напряжение (1089)</source>
        <translation>Tensión (1089)</translation>
    </message>
    <message>
        <source>Параметр (1092)</source>
        <translation>Parámetro (1092)</translation>
    </message>
    <message>
        <source>Параметр (1093)</source>
        <translation>Parámetro (1093)</translation>
    </message>
    <message>
        <source>Параметр (1094)</source>
        <translation>Parámetro (1094)</translation>
    </message>
    <message>
        <source>Процент (1095)</source>
        <translation>Porcentaje (1095)</translation>
    </message>
    <message>
        <source>Частота (1096)</source>
        <translation>Frecuencia (1096)</translation>
    </message>
    <message>
        <source>Параметр (1097)</source>
        <translation>Parámetro (1097)</translation>
    </message>
    <message>
        <source>Параметр (1098)</source>
        <translation>Parámetro (1098)</translation>
    </message>
    <message>
        <source>Параметр (1099)</source>
        <translation>Parámetro (1099)</translation>
    </message>
    <message>
        <source>Параметр (1100)</source>
        <translation>Parámetro (1100)</translation>
    </message>
    <message>
        <source>Перегрев вх. фильтра</source>
        <translation>Sobrecal. filtro de entrada</translation>
    </message>
    <message>
        <source>Ревизия ПО GUI</source>
        <translation>Revisión GUI</translation>
    </message>
    <message>
        <source>Номер сборки ПО</source>
        <translation>Número de compilación</translation>
    </message>
    <message>
        <source>Ан. вх. 1: тип сигнала</source>
        <translation>EA 1: tipo de señal</translation>
    </message>
    <message>
        <source>Ан. вх. 2: тип сигнала</source>
        <translation>EA 2: tipo de señal</translation>
    </message>
    <message>
        <source>Ан. вх. 3: тип сигнала</source>
        <translation>EA 3: tipo de señal</translation>
    </message>
    <message>
        <source>Процент (1109)</source>
        <translation>Porcentaje (1109)</translation>
    </message>
    <message>
        <source>Параметр (1110)</source>
        <translation>Parámetro (1110)</translation>
    </message>
    <message>
        <source>Параметр (1111)</source>
        <translation>Parámetro (1111)</translation>
    </message>
    <message>
        <source>Частота (1112)</source>
        <translation>Frecuencia (1112)</translation>
    </message>
    <message>
        <source>Прокачка газа: время паузы</source>
        <translation>Bombeo de gas: t. de pausa</translation>
    </message>
    <message>
        <source>Прокачка газа: темп</source>
        <translation>Bombeo de gas: rampa</translation>
    </message>
    <message>
        <source>Прокачка газа: этап</source>
        <translation>Bombeo de gas: etapa</translation>
    </message>
    <message>
        <source>Параметр (1117)</source>
        <translation>Parámetro (1117)</translation>
    </message>
    <message>
        <source>Параметр (1118)</source>
        <translation>Parámetro (1118)</translation>
    </message>
    <message>
        <source>Параметр (1120)</source>
        <translation>Parámetro (1120)</translation>
    </message>
    <message>
        <source>Прокачка газа: уставка тока</source>
        <translation>Bombeo de gas: consigna corr.</translation>
    </message>
    <message>
        <source>Мягкий пуск</source>
        <translation>Arranque suave</translation>
    </message>
    <message>
        <source>Частота (1123)</source>
        <translation>Frecuencia (1123)</translation>
    </message>
    <message>
        <source>Время (1124)</source>
        <translation>Tiempo (1124)</translation>
    </message>
    <message>
        <source>Ток (1125)</source>
        <translation>Corriente (1125)</translation>
    </message>
    <message>
        <source>Параметр (1127)</source>
        <translation>Parámetro (1127)</translation>
    </message>
    <message>
        <source>Период записи ТМС после стопа</source>
        <translation>Registro sensor tras parada</translation>
    </message>
    <message>
        <source>Параметр (1129)</source>
        <translation>Parámetro (1129)</translation>
    </message>
    <message>
        <source>R изоляции: замер в останове</source>
        <translation>R aislamiento: medir en parada</translation>
    </message>
    <message>
        <source>Опт. напр.: по току</source>
        <translation>Optim. tensión: por corriente</translation>
    </message>
    <message>
        <source>Опт. напр.: по мощности</source>
        <translation>Optim. tensión: por potencia</translation>
    </message>
    <message>
        <source>Опт. напр.: направление</source>
        <translation>Optim. tensión: dirección</translation>
    </message>
    <message>
        <source>Параметр (1135)</source>
        <translation>Parámetro (1135)</translation>
    </message>
    <message>
        <source>Параметр (1136)</source>
        <translation>Parámetro (1136)</translation>
    </message>
    <message>
        <source>Напряжение (1137)</source>
        <translation>Tensión (1137)</translation>
    </message>
    <message>
        <source>Параметр (1138)</source>
        <translation>Parámetro (1138)</translation>
    </message>
    <message>
        <source>Параметр (1139)</source>
        <translation>Parámetro (1139)</translation>
    </message>
    <message>
        <source>Опт. напр.: допуск по току</source>
        <translation>Optim. tensión: tol. corriente</translation>
    </message>
    <message>
        <source>Опт. напр.: допуск по мощности</source>
        <translation>Optim. tensión: tol. potencia</translation>
    </message>
    <message>
        <source>Опт. напр.: время установл.</source>
        <translation>Optim. tensión: t. estabiliz.</translation>
    </message>
    <message>
        <source>Ток фазы A вых.</source>
        <translation>Corriente salida fase A</translation>
    </message>
    <message>
        <source>Ток фазы B вых.</source>
        <translation>Corriente salida fase B</translation>
    </message>
    <message>
        <source>Ток фазы C вых.</source>
        <translation>Corriente salida fase C</translation>
    </message>
    <message>
        <source>Напряжение BC вых.</source>
        <translation>Tensión de salida BC</translation>
    </message>
    <message>
        <source>Дисбаланс токов вых.</source>
        <translation>Desbalance corriente salida</translation>
    </message>
    <message>
        <source>Дисбаланс напряжений вых.</source>
        <translation>Desbalance tensión salida</translation>
    </message>
    <message>
        <source>Напряжение AB вых.</source>
        <translation>Tensión de salida AB</translation>
    </message>
    <message>
        <source>Напряжение CA вых.</source>
        <translation>Tensión de salida CA</translation>
    </message>
    <message>
        <source>Акт. мощность</source>
        <translation>Potencia activa</translation>
    </message>
    <message>
        <source>Полная мощность</source>
        <translation>Potencia aparente</translation>
    </message>
    <message>
        <source>Среднее напряжение</source>
        <translation>Tensión media</translation>
    </message>
    <message>
        <source>Акт. мощность вых.</source>
        <translation>Potencia activa de salida</translation>
    </message>
    <message>
        <source>Полная мощность вых.</source>
        <translation>Potencia aparente de salida</translation>
    </message>
    <message>
        <source>Реакт. мощность вых.</source>
        <translation>Potencia reactiva de salida</translation>
    </message>
    <message>
        <source>Коэф. мощности вых.</source>
        <translation>Factor de potencia de salida</translation>
    </message>
    <message>
        <source>Загрузка расчётная</source>
        <translation>Carga calculada</translation>
    </message>
    <message>
        <source>Полное сопр. фазы</source>
        <translation>Impedancia de fase</translation>
    </message>
    <message>
        <source>Индуктивность кабеля</source>
        <translation>Inductancia del cable</translation>
    </message>
    <message>
        <source>Напряжение ТМПН (модель)</source>
        <translation>Tensión del transf. (modelo)</translation>
    </message>
    <message>
        <source>Т-ра жидкости у ПЭД</source>
        <translation>Temp. del fluido en el motor</translation>
    </message>
    <message>
        <source>Тип напряжения</source>
        <translation>Tipo de tensión</translation>
    </message>
    <message>
        <source>Уд. сопротивление (1179)</source>
        <translation>Resistencia por km (1179)</translation>
    </message>
    <message>
        <source>Сечение (1180)</source>
        <translation>Sección (1180)</translation>
    </message>
    <message>
        <source>Состояние сжатого архива</source>
        <translation>Estado del registro comprimido</translation>
    </message>
    <message>
        <source>Размер сжатого архива</source>
        <translation>Tamaño del registro comprimido</translation>
    </message>
    <message>
        <source>Плотность (1184)</source>
        <translation>Densidad (1184)</translation>
    </message>
    <message>
        <source>Вязкость (1185)</source>
        <translation>Viscosidad (1185)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: режим max</source>
        <translation>EA 1: modo máx.</translation>
    </message>
    <message>
        <source>Температура (1188)</source>
        <translation>Temperatura (1188)</translation>
    </message>
    <message>
        <source>Параметр (1189)</source>
        <translation>Parámetro (1189)</translation>
    </message>
    <message>
        <source>Параметр (1190)</source>
        <translation>Parámetro (1190)</translation>
    </message>
    <message>
        <source>Температура (1191)</source>
        <translation>Temperatura (1191)</translation>
    </message>
    <message>
        <source>Ан. вх. 2: режим max</source>
        <translation>EA 2: modo máx.</translation>
    </message>
    <message>
        <source>Время (1193)</source>
        <translation>Tiempo (1193)</translation>
    </message>
    <message>
        <source>Параметр (1195)</source>
        <translation>Parámetro (1195)</translation>
    </message>
    <message>
        <source>Параметр (1196)</source>
        <translation>Parámetro (1196)</translation>
    </message>
    <message>
        <source>Параметр (1197)</source>
        <translation>Parámetro (1197)</translation>
    </message>
    <message>
        <source>Ан. вх. 3: режим max</source>
        <translation>EA 3: modo máx.</translation>
    </message>
    <message>
        <source>Температура (1199)</source>
        <translation>Temperatura (1199)</translation>
    </message>
    <message>
        <source>Параметр (1200)</source>
        <translation>Parámetro (1200)</translation>
    </message>
    <message>
        <source>Параметр (1202)</source>
        <translation>Parámetro (1202)</translation>
    </message>
    <message>
        <source>Параметр (1203)</source>
        <translation>Parámetro (1203)</translation>
    </message>
    <message>
        <source>Ан. вх. 4: режим max</source>
        <translation>EA 4: modo máx.</translation>
    </message>
    <message>
        <source>Параметр (1205)</source>
        <translation>Parámetro (1205)</translation>
    </message>
    <message>
        <source>Параметр (1206)</source>
        <translation>Parámetro (1206)</translation>
    </message>
    <message>
        <source>Параметр (1207)</source>
        <translation>Parámetro (1207)</translation>
    </message>
    <message>
        <source>Минимальная яркость дисплея</source>
        <translation>Brillo mínimo de pantalla</translation>
    </message>
    <message>
        <source>Максимальная яркость дисплея</source>
        <translation>Brillo máximo de pantalla</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: запас</source>
        <translation>Desincron. MIP: margen</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: уставка угла</source>
        <translation>Desincron. MIP: consigna ángulo</translation>
    </message>
    <message>
        <source>Мощность КЗ ТМПН</source>
        <translation>Potencia de CC del transf.</translation>
    </message>
    <message>
        <source>Время проверки турб. вращения</source>
        <translation>T. de chequeo giro inverso</translation>
    </message>
    <message>
        <source>Выбор датчика т-ры двигателя</source>
        <translation>Sensor de temp. del motor</translation>
    </message>
    <message>
        <source>Параметр (1216)</source>
        <translation>Parámetro (1216)</translation>
    </message>
    <message>
        <source>Автоадаптация: метод</source>
        <translation>Autoadaptación: método</translation>
    </message>
    <message>
        <source>Автоадаптация: шаг R</source>
        <translation>Autoadaptación: paso de R</translation>
    </message>
    <message>
        <source>Спецалг.: мин. P на приёме</source>
        <translation>Alg. esp.: P mín. admisión</translation>
    </message>
    <message>
        <source>Номинальное напряжение СУ</source>
        <translation>Tensión nominal estación</translation>
    </message>
    <message>
        <source>Параметр (1222)</source>
        <translation>Parámetro (1222)</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: тип</source>
        <translation>ED 7: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: тип</source>
        <translation>ED 8: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: тип</source>
        <translation>ED 9: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: тип</source>
        <translation>ED 10: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: действие</source>
        <translation>ED 8: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: действие</source>
        <translation>ED 9: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: действие</source>
        <translation>ED 10: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: функция</source>
        <translation>ED 1: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: функция</source>
        <translation>ED 2: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: функция</source>
        <translation>ED 3: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: функция</source>
        <translation>ED 4: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: функция</source>
        <translation>ED 7: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: функция</source>
        <translation>ED 8: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: функция</source>
        <translation>ED 9: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: функция</source>
        <translation>ED 10: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: запрет пуска</source>
        <translation>ED 7: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: задерж. актив.</source>
        <translation>ED 7: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: задерж. срабат.</source>
        <translation>ED 7: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: сброс сч. АПВ</source>
        <translation>ED 7: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Частота (1247)</source>
        <translation>Frecuencia (1247)</translation>
    </message>
    <message>
        <source>Параметр (1248)</source>
        <translation>Parámetro (1248)</translation>
    </message>
    <message>
        <source>Параметр (1249)</source>
        <translation>Parámetro (1249)</translation>
    </message>
    <message>
        <source>Параметр (1250)</source>
        <translation>Parámetro (1250)</translation>
    </message>
    <message>
        <source>Параметр (1252)</source>
        <translation>Parámetro (1252)</translation>
    </message>
    <message>
        <source>Параметр (1253)</source>
        <translation>Parámetro (1253)</translation>
    </message>
    <message>
        <source>Параметр (1254)</source>
        <translation>Parámetro (1254)</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: отсчёт задерж.</source>
        <translation>ED 7: cuenta de retardo</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 8</source>
        <translation>Protección ED 8</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: запрет пуска</source>
        <translation>ED 8: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: задерж. актив.</source>
        <translation>ED 8: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: задерж. срабат.</source>
        <translation>ED 8: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: сброс сч. АПВ</source>
        <translation>ED 8: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1263)</source>
        <translation>Parámetro (1263)</translation>
    </message>
    <message>
        <source>Параметр (1264)</source>
        <translation>Parámetro (1264)</translation>
    </message>
    <message>
        <source>Ток (1265)</source>
        <translation>Corriente (1265)</translation>
    </message>
    <message>
        <source>Параметр (1266)</source>
        <translation>Parámetro (1266)</translation>
    </message>
    <message>
        <source>Параметр (1267)</source>
        <translation>Parámetro (1267)</translation>
    </message>
    <message>
        <source>Параметр (1269)</source>
        <translation>Parámetro (1269)</translation>
    </message>
    <message>
        <source>Параметр (1270)</source>
        <translation>Parámetro (1270)</translation>
    </message>
    <message>
        <source>Частота (1271)</source>
        <translation>Frecuencia (1271)</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: отсчёт задерж.</source>
        <translation>ED 8: cuenta de retardo</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 9</source>
        <translation>Protección ED 9</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: запрет пуска</source>
        <translation>ED 9: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: задерж. актив.</source>
        <translation>ED 9: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: задерж. срабат.</source>
        <translation>ED 9: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: сброс сч. АПВ</source>
        <translation>ED 9: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Давление (1280)</source>
        <translation>Presión (1280)</translation>
    </message>
    <message>
        <source>Температура (1281)</source>
        <translation>Temperatura (1281)</translation>
    </message>
    <message>
        <source>Параметр (1282)</source>
        <translation>Parámetro (1282)</translation>
    </message>
    <message>
        <source>Параметр (1283)</source>
        <translation>Parámetro (1283)</translation>
    </message>
    <message>
        <source>Частота (1284)</source>
        <translation>Frecuencia (1284)</translation>
    </message>
    <message>
        <source>Параметр (1286)</source>
        <translation>Parámetro (1286)</translation>
    </message>
    <message>
        <source>Параметр (1287)</source>
        <translation>Parámetro (1287)</translation>
    </message>
    <message>
        <source>Время (1288)</source>
        <translation>Tiempo (1288)</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: отсчёт задерж.</source>
        <translation>ED 9: cuenta de retardo</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 10</source>
        <translation>Protección ED 10</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: запрет пуска</source>
        <translation>ED 10: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: задерж. актив.</source>
        <translation>ED 10: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: задерж. срабат.</source>
        <translation>ED 10: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: сброс сч. АПВ</source>
        <translation>ED 10: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1297)</source>
        <translation>Parámetro (1297)</translation>
    </message>
    <message>
        <source>Параметр (1298)</source>
        <translation>Parámetro (1298)</translation>
    </message>
    <message>
        <source>Процент (1299)</source>
        <translation>Porcentaje (1299)</translation>
    </message>
    <message>
        <source>Параметр (1300)</source>
        <translation>Parámetro (1300)</translation>
    </message>
    <message>
        <source>Параметр (1301)</source>
        <translation>Parámetro (1301)</translation>
    </message>
    <message>
        <source>Параметр (1303)</source>
        <translation>Parámetro (1303)</translation>
    </message>
    <message>
        <source>Параметр (1304)</source>
        <translation>Parámetro (1304)</translation>
    </message>
    <message>
        <source>Параметр (1305)</source>
        <translation>Parámetro (1305)</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: отсчёт задерж.</source>
        <translation>ED 10: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: сброс уставок</source>
        <translation>ED 7: valores de fábrica</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: сброс уставок</source>
        <translation>ED 8: valores de fábrica</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: сброс уставок</source>
        <translation>ED 9: valores de fábrica</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: сброс уставок</source>
        <translation>ED 10: valores de fábrica</translation>
    </message>
    <message>
        <source>Параметр (1313)</source>
        <translation>Parámetro (1313)</translation>
    </message>
    <message>
        <source>Напряжение (1314)</source>
        <translation>Tensión (1314)</translation>
    </message>
    <message>
        <source>Параметр (1315)</source>
        <translation>Parámetro (1315)</translation>
    </message>
    <message>
        <source>Процент (1316)</source>
        <translation>Porcentaje (1316)</translation>
    </message>
    <message>
        <source>Ток (1317)</source>
        <translation>Corriente (1317)</translation>
    </message>
    <message>
        <source>Параметр (1318)</source>
        <translation>Parámetro (1318)</translation>
    </message>
    <message>
        <source>Параметр (1320)</source>
        <translation>Parámetro (1320)</translation>
    </message>
    <message>
        <source>Параметр (1321)</source>
        <translation>Parámetro (1321)</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: по ЧРП</source>
        <translation>Desincron. MIP: por VDF</translation>
    </message>
    <message>
        <source>Спецалг.: алгоритм</source>
        <translation>Alg. esp.: algoritmo</translation>
    </message>
    <message>
        <source>Спецалг.: дебит скважины</source>
        <translation>Alg. esp.: caudal del pozo</translation>
    </message>
    <message>
        <source>Материал жилы кабеля</source>
        <translation>Material del conductor</translation>
    </message>
    <message>
        <source>Частота (1328)</source>
        <translation>Frecuencia (1328)</translation>
    </message>
    <message>
        <source>Способ ввода индуктивности</source>
        <translation>Método de inductancia</translation>
    </message>
    <message>
        <source>Нефтяная компания</source>
        <translation>Compañía petrolera</translation>
    </message>
    <message>
        <source>Увел. момент: частота</source>
        <translation>Par elevado: frecuencia</translation>
    </message>
    <message>
        <source>Увел. момент: подъём напр.</source>
        <translation>Par elevado: refuerzo tensión</translation>
    </message>
    <message>
        <source>Увел. момент: время подъёма</source>
        <translation>Par elevado: t. de refuerzo</translation>
    </message>
    <message>
        <source>Увел. момент: темп</source>
        <translation>Par elevado: rampa</translation>
    </message>
    <message>
        <source>Пуск с увелич. моментом</source>
        <translation>Arranque con par elevado</translation>
    </message>
    <message>
        <source>Отключение режима</source>
        <translation>Desactivación de modo</translation>
    </message>
    <message>
        <source>Увел. момент: момент</source>
        <translation>Par elevado: par</translation>
    </message>
    <message>
        <source>Т-ра на поверхности</source>
        <translation>Temperatura en superficie</translation>
    </message>
    <message>
        <source>Активное сопр. фильтра</source>
        <translation>Resistencia activa del filtro</translation>
    </message>
    <message>
        <source>Увел. момент: пиковый ток</source>
        <translation>Par elevado: corriente pico</translation>
    </message>
    <message>
        <source>Увел. момент: пиковое напр.</source>
        <translation>Par elevado: tensión pico</translation>
    </message>
    <message>
        <source>Увел. момент: время разгона</source>
        <translation>Par elevado: t. aceleración</translation>
    </message>
    <message>
        <source>Увел. момент: конечная частота</source>
        <translation>Par elevado: frec. final</translation>
    </message>
    <message>
        <source>Увел. момент: конечный ток</source>
        <translation>Par elevado: corriente final</translation>
    </message>
    <message>
        <source>Увел. момент: код результата</source>
        <translation>Par elevado: código resultado</translation>
    </message>
    <message>
        <source>Параметр (1347)</source>
        <translation>Parámetro (1347)</translation>
    </message>
    <message>
        <source>Спецалг.: коэф. поддерж. P</source>
        <translation>Alg. esp.: ganancia presión</translation>
    </message>
    <message>
        <source>Параметр (1349)</source>
        <translation>Parámetro (1349)</translation>
    </message>
    <message>
        <source>Процент (1350)</source>
        <translation>Porcentaje (1350)</translation>
    </message>
    <message>
        <source>Время (1351)</source>
        <translation>Tiempo (1351)</translation>
    </message>
    <message>
        <source>Параметр (1352)</source>
        <translation>Parámetro (1352)</translation>
    </message>
    <message>
        <source>Синхронизация времени с NTP сервером</source>
        <translation>Sincronización hora NTP</translation>
    </message>
    <message>
        <source>Период синхронизации времени с NTP сервером</source>
        <translation>Período de sincronización NTP</translation>
    </message>
    <message>
        <source>Адрес NTP сервера</source>
        <translation>Dirección del servidor NTP</translation>
    </message>
    <message>
        <source>Причина запрета пуска</source>
        <translation>Motivo de bloqueo</translation>
    </message>
    <message>
        <source>ИБП: время работы</source>
        <translation>SAI: tiempo de autonomía</translation>
    </message>
    <message>
        <source>ИБП: мин. напряжение АКБ</source>
        <translation>SAI: tensión mín. batería</translation>
    </message>
    <message>
        <source>ИБП: задержка отключения</source>
        <translation>SAI: retardo de apagado</translation>
    </message>
    <message>
        <source>Параметр (1365)</source>
        <translation>Parámetro (1365)</translation>
    </message>
    <message>
        <source>Параметр (1366)</source>
        <translation>Parámetro (1366)</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Параметр (1368)</source>
        <translation>Parámetro (1368)</translation>
    </message>
    <message>
        <source>Толчковый: момент</source>
        <translation>Impulsos: par</translation>
    </message>
    <message>
        <source>Спецалг.: фильтр давления</source>
        <translation>Alg. esp.: filtro de presión</translation>
    </message>
    <message>
        <source>Автопереход к след. строке</source>
        <translation>Avance automático de fila</translation>
    </message>
    <message>
        <source>Напряжение (1373)</source>
        <translation>Tensión (1373)</translation>
    </message>
    <message>
        <source>Частота (1374)</source>
        <translation>Frecuencia (1374)</translation>
    </message>
    <message>
        <source>Параметр (1375)</source>
        <translation>Parámetro (1375)</translation>
    </message>
    <message>
        <source>Частота (1376)</source>
        <translation>Frecuencia (1376)</translation>
    </message>
    <message>
        <source>Параметр (1377)</source>
        <translation>Parámetro (1377)</translation>
    </message>
    <message>
        <source>Параметр (1378)</source>
        <translation>Parámetro (1378)</translation>
    </message>
    <message>
        <source>Параметр (1379)</source>
        <translation>Parámetro (1379)</translation>
    </message>
    <message>
        <source>Параметр (1380)</source>
        <translation>Parámetro (1380)</translation>
    </message>
    <message>
        <source>Параметр (1381)</source>
        <translation>Parámetro (1381)</translation>
    </message>
    <message>
        <source>Параметр (1382)</source>
        <translation>Parámetro (1382)</translation>
    </message>
    <message>
        <source>Параметр (1383)</source>
        <translation>Parámetro (1383)</translation>
    </message>
    <message>
        <source>Давление (1386)</source>
        <translation>Presión (1386)</translation>
    </message>
    <message>
        <source>Полная мощность (1387)</source>
        <translation>Potencia aparente (1387)</translation>
    </message>
    <message>
        <source>Напряжение (1388)</source>
        <translation>Tensión (1388)</translation>
    </message>
    <message>
        <source>Параметр (1389)</source>
        <translation>Parámetro (1389)</translation>
    </message>
    <message>
        <source>Параметр (1390)</source>
        <translation>Parámetro (1390)</translation>
    </message>
    <message>
        <source>До перехода на F2</source>
        <translation>Tiempo hasta F2</translation>
    </message>
    <message>
        <source>До перехода на F1</source>
        <translation>Tiempo hasta F1</translation>
    </message>
    <message>
        <source>Отладка телемеханики</source>
        <translation>Depuración de telemetría</translation>
    </message>
    <message>
        <source>Напряжение (1395)</source>
        <translation>Tensión (1395)</translation>
    </message>
    <message>
        <source>Автоадаптация: проверка</source>
        <translation>Autoadaptación: verificación</translation>
    </message>
    <message>
        <source>Автоадаптация: нач. частота</source>
        <translation>Autoadaptación: frec. inicial</translation>
    </message>
    <message>
        <source>Автоадаптация: кон. частота</source>
        <translation>Autoadaptación: frec. final</translation>
    </message>
    <message>
        <source>Автоадаптация: ток теста</source>
        <translation>Autoadaptación: corr. de prueba</translation>
    </message>
    <message>
        <source>Автоадаптация: время теста</source>
        <translation>Autoadaptación: t. de prueba</translation>
    </message>
    <message>
        <source>Параметр (1402)</source>
        <translation>Parámetro (1402)</translation>
    </message>
    <message>
        <source>Параметр (1403)</source>
        <translation>Parámetro (1403)</translation>
    </message>
    <message>
        <source>Время (1404)</source>
        <translation>Tiempo (1404)</translation>
    </message>
    <message>
        <source>Параметр (1405)</source>
        <translation>Parámetro (1405)</translation>
    </message>
    <message>
        <source>Параметр (1406)</source>
        <translation>Parámetro (1406)</translation>
    </message>
    <message>
        <source>Параметр (1407)</source>
        <translation>Parámetro (1407)</translation>
    </message>
    <message>
        <source>Параметр (1408)</source>
        <translation>Parámetro (1408)</translation>
    </message>
    <message>
        <source>Параметр (1409)</source>
        <translation>Parámetro (1409)</translation>
    </message>
    <message>
        <source>Сопротивление (1410)</source>
        <translation>Resistencia (1410)</translation>
    </message>
    <message>
        <source>Параметр (1411)</source>
        <translation>Parámetro (1411)</translation>
    </message>
    <message>
        <source>Параметр (1412)</source>
        <translation>Parámetro (1412)</translation>
    </message>
    <message>
        <source>Напряжение (1413)</source>
        <translation>Tensión (1413)</translation>
    </message>
    <message>
        <source>Параметр (1414)</source>
        <translation>Parámetro (1414)</translation>
    </message>
    <message>
        <source>Параметр (1415)</source>
        <translation>Parámetro (1415)</translation>
    </message>
    <message>
        <source>Акт. мощность (1417)</source>
        <translation>Potencia activa (1417)</translation>
    </message>
    <message>
        <source>Раскачка: шаг частоты</source>
        <translation>Oscilante: paso de frecuencia</translation>
    </message>
    <message>
        <source>Акт. мощность (1420)</source>
        <translation>Potencia activa (1420)</translation>
    </message>
    <message>
        <source>Параметр (1421)</source>
        <translation>Parámetro (1421)</translation>
    </message>
    <message>
        <source>Спецалг.: отклонение давления</source>
        <translation>Alg. esp.: desviación presión</translation>
    </message>
    <message>
        <source>Раскачка: темп разгона</source>
        <translation>Oscilante: rampa de subida</translation>
    </message>
    <message>
        <source>Раскачка: темп торможения</source>
        <translation>Oscilante: rampa de bajada</translation>
    </message>
    <message>
        <source>Спецалг.: предел загрузки</source>
        <translation>Alg. esp.: límite de carga</translation>
    </message>
    <message>
        <source>Спецалг.: предел тока</source>
        <translation>Alg. esp.: límite de corriente</translation>
    </message>
    <message>
        <source>Спецалг.: гистерезис тока</source>
        <translation>Alg. esp.: histéresis corriente</translation>
    </message>
    <message>
        <source>Параметр (1431)</source>
        <translation>Parámetro (1431)</translation>
    </message>
    <message>
        <source>Параметр (1432)</source>
        <translation>Parámetro (1432)</translation>
    </message>
    <message>
        <source>Параметр (1433)</source>
        <translation>Parámetro (1433)</translation>
    </message>
    <message>
        <source>Время (1434)</source>
        <translation>Tiempo (1434)</translation>
    </message>
    <message>
        <source>Параметр (1435)</source>
        <translation>Parámetro (1435)</translation>
    </message>
    <message>
        <source>Параметр (1436)</source>
        <translation>Parámetro (1436)</translation>
    </message>
    <message>
        <source>Частота (1437)</source>
        <translation>Frecuencia (1437)</translation>
    </message>
    <message>
        <source>Ток (1439)</source>
        <translation>Corriente (1439)</translation>
    </message>
    <message>
        <source>Автонастройка: напр. теста</source>
        <translation>Autoajuste: tensión de prueba</translation>
    </message>
    <message>
        <source>Автонастройка: ток теста</source>
        <translation>Autoajuste: corriente de prueba</translation>
    </message>
    <message>
        <source>Автонастройка: время теста</source>
        <translation>Autoajuste: tiempo de prueba</translation>
    </message>
    <message>
        <source>Процент (1444)</source>
        <translation>Porcentaje (1444)</translation>
    </message>
    <message>
        <source>Параметр (1445)</source>
        <translation>Parámetro (1445)</translation>
    </message>
    <message>
        <source>Спецалг.: уставка давления 2</source>
        <translation>Alg. esp.: consigna presión 2</translation>
    </message>
    <message>
        <source>Автонастройка</source>
        <translation>Autoajuste</translation>
    </message>
    <message>
        <source>Параметр (1448)</source>
        <translation>Parámetro (1448)</translation>
    </message>
    <message>
        <source>Спецалг.: точка 1</source>
        <translation>Alg. esp.: punto 1</translation>
    </message>
    <message>
        <source>Спецалг.: точка 2</source>
        <translation>Alg. esp.: punto 2</translation>
    </message>
    <message>
        <source>Спецалг.: точка 4</source>
        <translation>Alg. esp.: punto 4</translation>
    </message>
    <message>
        <source>Спецалг.: точка 5</source>
        <translation>Alg. esp.: punto 5</translation>
    </message>
    <message>
        <source>Спецалг.: точка 6</source>
        <translation>Alg. esp.: punto 6</translation>
    </message>
    <message>
        <source>Спецалг.: точка 7</source>
        <translation>Alg. esp.: punto 7</translation>
    </message>
    <message>
        <source>Спецалг.: точка 8</source>
        <translation>Alg. esp.: punto 8</translation>
    </message>
    <message>
        <source>Спецалг.: точка 9</source>
        <translation>Alg. esp.: punto 9</translation>
    </message>
    <message>
        <source>Спецалг.: точка 10</source>
        <translation>Alg. esp.: punto 10</translation>
    </message>
    <message>
        <source>Спецалг.: точка 11</source>
        <translation>Alg. esp.: punto 11</translation>
    </message>
    <message>
        <source>Спецалг.: точка 12</source>
        <translation>Alg. esp.: punto 12</translation>
    </message>
    <message>
        <source>Спецалг.: макс. расход</source>
        <translation>Alg. esp.: caudal máximo</translation>
    </message>
    <message>
        <source>Параметр (1463)</source>
        <translation>Parámetro (1463)</translation>
    </message>
    <message>
        <source>Автонастройка: R статора</source>
        <translation>Autoajuste: R del estator</translation>
    </message>
    <message>
        <source>Автонастройка: R ротора</source>
        <translation>Autoajuste: R del rotor</translation>
    </message>
    <message>
        <source>Автонастройка: L намагнич.</source>
        <translation>Autoajuste: L magnetización</translation>
    </message>
    <message>
        <source>Автонастройка: L рассеяния</source>
        <translation>Autoajuste: L de dispersión</translation>
    </message>
    <message>
        <source>Автонастройка: ток намагнич.</source>
        <translation>Autoajuste: corr. magnetización</translation>
    </message>
    <message>
        <source>Автонастройка: Т ротора</source>
        <translation>Autoajuste: const. t. rotor</translation>
    </message>
    <message>
        <source>Автонастройка: Кп скорости</source>
        <translation>Autoajuste: Kp de velocidad</translation>
    </message>
    <message>
        <source>Автонастройка: Ти скорости</source>
        <translation>Autoajuste: Ti de velocidad</translation>
    </message>
    <message>
        <source>Автонастройка: Кп тока</source>
        <translation>Autoajuste: Kp de corriente</translation>
    </message>
    <message>
        <source>Параметр (1473)</source>
        <translation>Parámetro (1473)</translation>
    </message>
    <message>
        <source>Автоадаптация: тип</source>
        <translation>Autoadaptación: tipo</translation>
    </message>
    <message>
        <source>Параметр (1475)</source>
        <translation>Parámetro (1475)</translation>
    </message>
    <message>
        <source>Отключение питания сети</source>
        <translation>Corte de alimentación de red</translation>
    </message>
    <message>
        <source>Увел. момент: длительность</source>
        <translation>Par elevado: duración</translation>
    </message>
    <message>
        <source>Параметр (1481)</source>
        <translation>Parámetro (1481)</translation>
    </message>
    <message>
        <source>Подключение счётчика</source>
        <translation>Conexión del medidor</translation>
    </message>
    <message>
        <source>Показывать разрешение АПВ</source>
        <translation>Mostrar permiso de rearranque</translation>
    </message>
    <message>
        <source>Дисб. напр.: разреш. АПВ</source>
        <translation>Desbal. tensión: permiso de rearranque</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: разреш. АПВ</source>
        <translation>Desbal. corr. entrada: permiso de rearranque</translation>
    </message>
    <message>
        <source>Перегруз: разреш. АПВ</source>
        <translation>Sobrecarga: permiso de rearranque</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: разреш. АПВ</source>
        <translation>Desincron. MIP: permiso de rearranque</translation>
    </message>
    <message>
        <source>Т-ра двиг.: разреш. АПВ</source>
        <translation>Temp. motor: permiso de rearranque</translation>
    </message>
    <message>
        <source>P на приёме: разреш. АПВ</source>
        <translation>Presión admisión: permiso de rearranque</translation>
    </message>
    <message>
        <source>P на выкиде: разреш. АПВ</source>
        <translation>Presión descarga: permiso de rearranque</translation>
    </message>
    <message>
        <source>R изоляции: разреш. АПВ</source>
        <translation>R aislamiento: permiso de rearranque</translation>
    </message>
    <message>
        <source>Вибрация: разреш. АПВ</source>
        <translation>Vibración: permiso de rearranque</translation>
    </message>
    <message>
        <source>Мин. расход: разреш. АПВ</source>
        <translation>Caudal mín.: permiso de rearranque</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: разреш. АПВ</source>
        <translation>Prot. hardware VDF: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: разреш. АПВ</source>
        <translation>ED 1: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: разреш. АПВ</source>
        <translation>ED 2: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: разреш. АПВ</source>
        <translation>ED 3: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: разреш. АПВ</source>
        <translation>ED 4: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: разреш. АПВ</source>
        <translation>ED 7: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: разреш. АПВ</source>
        <translation>ED 8: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: разреш. АПВ</source>
        <translation>ED 9: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: разреш. АПВ</source>
        <translation>ED 10: permiso de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 1: разреш. АПВ</source>
        <translation>EA 1: permiso de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 2: разреш. АПВ</source>
        <translation>EA 2: permiso de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 3: разреш. АПВ</source>
        <translation>EA 3: permiso de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 4: разреш. АПВ</source>
        <translation>EA 4: permiso de rearranque</translation>
    </message>
    <message>
        <source>Предел тока: разреш. АПВ</source>
        <translation>Límite de corriente: permiso de rearranque</translation>
    </message>
    <message>
        <source>Отклонение: значение</source>
        <translation>Desviación: valor</translation>
    </message>
    <message>
        <source>Параметр (1515)</source>
        <translation>Parámetro (1515)</translation>
    </message>
    <message>
        <source>Параметр (1516)</source>
        <translation>Parámetro (1516)</translation>
    </message>
    <message>
        <source>Параметр (1517)</source>
        <translation>Parámetro (1517)</translation>
    </message>
    <message>
        <source>Параметр (1520)</source>
        <translation>Parámetro (1520)</translation>
    </message>
    <message>
        <source>Время (1521)</source>
        <translation>Tiempo (1521)</translation>
    </message>
    <message>
        <source>Модель: напряжение выхода СУ</source>
        <translation>Modelo: tensión de salida</translation>
    </message>
    <message>
        <source>Параметр (1523)</source>
        <translation>Parámetro (1523)</translation>
    </message>
    <message>
        <source>Модель: ток выхода СУ</source>
        <translation>Modelo: corriente de salida</translation>
    </message>
    <message>
        <source>Модель: мощность выхода СУ</source>
        <translation>Modelo: potencia de salida</translation>
    </message>
    <message>
        <source>Напряжение (1526)</source>
        <translation>Tensión (1526)</translation>
    </message>
    <message>
        <source>Параметр (1527)</source>
        <translation>Parámetro (1527)</translation>
    </message>
    <message>
        <source>Модель: ток ТМПН</source>
        <translation>Modelo: corriente del transf.</translation>
    </message>
    <message>
        <source>Модель: мощность ТМПН</source>
        <translation>Modelo: potencia del transf.</translation>
    </message>
    <message>
        <source>Параметр (1530)</source>
        <translation>Parámetro (1530)</translation>
    </message>
    <message>
        <source>Напряжение (1531)</source>
        <translation>Tensión (1531)</translation>
    </message>
    <message>
        <source>Параметр (1532)</source>
        <translation>Parámetro (1532)</translation>
    </message>
    <message>
        <source>Параметр (1534)</source>
        <translation>Parámetro (1534)</translation>
    </message>
    <message>
        <source>Ток (1535)</source>
        <translation>Corriente (1535)</translation>
    </message>
    <message>
        <source>Модель: падение напр. в кабеле</source>
        <translation>Modelo: caída en el cable</translation>
    </message>
    <message>
        <source>Модель: потери в кабеле</source>
        <translation>Modelo: pérdidas en el cable</translation>
    </message>
    <message>
        <source>Параметр (1538)</source>
        <translation>Parámetro (1538)</translation>
    </message>
    <message>
        <source>Параметр (1539)</source>
        <translation>Parámetro (1539)</translation>
    </message>
    <message>
        <source>Модель: потери в ТМПН</source>
        <translation>Modelo: pérdidas del transf.</translation>
    </message>
    <message>
        <source>Параметр (1542)</source>
        <translation>Parámetro (1542)</translation>
    </message>
    <message>
        <source>Параметр (1543)</source>
        <translation>Parámetro (1543)</translation>
    </message>
    <message>
        <source>Модель: напряжение AB</source>
        <translation>Modelo: tensión AB</translation>
    </message>
    <message>
        <source>Модель: напряжение BC</source>
        <translation>Modelo: tensión BC</translation>
    </message>
    <message>
        <source>Модель: напряжение CA</source>
        <translation>Modelo: tensión CA</translation>
    </message>
    <message>
        <source>Модель: акт. мощность ПЭД</source>
        <translation>Modelo: potencia activa motor</translation>
    </message>
    <message>
        <source>Модель: коэф. мощности ПЭД</source>
        <translation>Modelo: FP del motor</translation>
    </message>
    <message>
        <source>Процент (1550)</source>
        <translation>Porcentaje (1550)</translation>
    </message>
    <message>
        <source>Параметр (1551)</source>
        <translation>Parámetro (1551)</translation>
    </message>
    <message>
        <source>Модель: обороты ПЭД</source>
        <translation>Modelo: velocidad del motor</translation>
    </message>
    <message>
        <source>Напряжение (1554)</source>
        <translation>Tensión (1554)</translation>
    </message>
    <message>
        <source>Ток (1555)</source>
        <translation>Corriente (1555)</translation>
    </message>
    <message>
        <source>Частота (1556)</source>
        <translation>Frecuencia (1556)</translation>
    </message>
    <message>
        <source>Параметр (1557)</source>
        <translation>Parámetro (1557)</translation>
    </message>
    <message>
        <source>Модель: КПД ПЭД</source>
        <translation>Modelo: rendimiento del motor</translation>
    </message>
    <message>
        <source>Модель: скольжение ПЭД</source>
        <translation>Modelo: deslizamiento</translation>
    </message>
    <message>
        <source>Перегрев радиатора</source>
        <translation>Sobrecalentamiento del disipador</translation>
    </message>
    <message>
        <source>Перегр. радиат.: запрет пуска</source>
        <translation>Sobrecal. radiador: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Перегр. радиат.: задерж. актив.</source>
        <translation>Sobrecal. radiador: retardo de activación</translation>
    </message>
    <message>
        <source>Перегр. радиат.: задерж. срабат.</source>
        <translation>Sobrecal. radiador: retardo de disparo</translation>
    </message>
    <message>
        <source>Перегр. радиат.: задержка АПВ</source>
        <translation>Sobrecal. radiador: retardo de rearranque</translation>
    </message>
    <message>
        <source>Перегр. радиат.: кол-во АПВ</source>
        <translation>Sobrecal. radiador: límite de rearranques</translation>
    </message>
    <message>
        <source>Перегр. радиат.: сброс сч. АПВ</source>
        <translation>Sobrecal. radiador: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Перегр. радиат.: уставка</source>
        <translation>Sobrecal. radiador: consigna</translation>
    </message>
    <message>
        <source>Перегр. радиат.: уставка АПВ</source>
        <translation>Sobrecal. radiador: consigna de rearranque</translation>
    </message>
    <message>
        <source>Параметр (1569)</source>
        <translation>Parámetro (1569)</translation>
    </message>
    <message>
        <source>Параметр (1570)</source>
        <translation>Parámetro (1570)</translation>
    </message>
    <message>
        <source>Параметр (1571)</source>
        <translation>Parámetro (1571)</translation>
    </message>
    <message>
        <source>Параметр (1572)</source>
        <translation>Parámetro (1572)</translation>
    </message>
    <message>
        <source>Параметр (1573)</source>
        <translation>Parámetro (1573)</translation>
    </message>
    <message>
        <source>Параметр (1574)</source>
        <translation>Parámetro (1574)</translation>
    </message>
    <message>
        <source>Перегр. радиат.: отсчёт задерж.</source>
        <translation>Sobrecal. radiador: cuenta de retardo</translation>
    </message>
    <message>
        <source>Перегр. радиат.: разреш. АПВ</source>
        <translation>Sobrecal. radiador: permiso de rearranque</translation>
    </message>
    <message>
        <source>Перегр. радиат.: сброс уставок</source>
        <translation>Sobrecal. radiador: valores de fábrica</translation>
    </message>
    <message>
        <source>Спецалг.: время накопления</source>
        <translation>Alg. esp.: t. de acumulación</translation>
    </message>
    <message>
        <source>Спецалг.: предел роста P</source>
        <translation>Alg. esp.: límite subida P</translation>
    </message>
    <message>
        <source>Спецалг.: предел падения P</source>
        <translation>Alg. esp.: límite bajada P</translation>
    </message>
    <message>
        <source>Параметр (1582)</source>
        <translation>Parámetro (1582)</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 1</source>
        <translation>Alg. esp.: ajuste 1</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 2</source>
        <translation>Alg. esp.: ajuste 2</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 3</source>
        <translation>Alg. esp.: ajuste 3</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 4</source>
        <translation>Alg. esp.: ajuste 4</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 5</source>
        <translation>Alg. esp.: ajuste 5</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 6</source>
        <translation>Alg. esp.: ajuste 6</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 7</source>
        <translation>Alg. esp.: ajuste 7</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 8</source>
        <translation>Alg. esp.: ajuste 8</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 9</source>
        <translation>Alg. esp.: ajuste 9</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 10</source>
        <translation>Alg. esp.: ajuste 10</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 11</source>
        <translation>Alg. esp.: ajuste 11</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 12</source>
        <translation>Alg. esp.: ajuste 12</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 13</source>
        <translation>Alg. esp.: ajuste 13</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 14</source>
        <translation>Alg. esp.: ajuste 14</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 15</source>
        <translation>Alg. esp.: ajuste 15</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 16</source>
        <translation>Alg. esp.: ajuste 16</translation>
    </message>
    <message>
        <source>Прокачка РН</source>
        <translation>Bombeo RN</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 1</source>
        <translation>Bombeo RN: ajuste 1</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 2</source>
        <translation>Bombeo RN: ajuste 2</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 3</source>
        <translation>Bombeo RN: ajuste 3</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 4</source>
        <translation>Bombeo RN: ajuste 4</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 5</source>
        <translation>Bombeo RN: ajuste 5</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 6</source>
        <translation>Bombeo RN: ajuste 6</translation>
    </message>
    <message>
        <source>Прокачка РН: этап</source>
        <translation>Bombeo RN: etapa</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 25</source>
        <translation>Alg. esp.: ajuste 25</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 26</source>
        <translation>Alg. esp.: ajuste 26</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 27</source>
        <translation>Alg. esp.: ajuste 27</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 29</source>
        <translation>Alg. esp.: ajuste 29</translation>
    </message>
    <message>
        <source>Параметр (1612)</source>
        <translation>Parámetro (1612)</translation>
    </message>
    <message>
        <source>Параметр (1613)</source>
        <translation>Parámetro (1613)</translation>
    </message>
    <message>
        <source>Параметр (1614)</source>
        <translation>Parámetro (1614)</translation>
    </message>
    <message>
        <source>Ан. вых. 1: тип</source>
        <translation>SA 1: tipo</translation>
    </message>
    <message>
        <source>Ан. вых. 3: тип</source>
        <translation>SA 3: tipo</translation>
    </message>
    <message>
        <source>Ан. вых. 4: тип</source>
        <translation>SA 4: tipo</translation>
    </message>
    <message>
        <source>Ан. вых. 1: значение</source>
        <translation>SA 1: valor</translation>
    </message>
    <message>
        <source>Ан. вых. 2: значение</source>
        <translation>SA 2: valor</translation>
    </message>
    <message>
        <source>Опт. напр.: по т-ре двигателя</source>
        <translation>Optim. tensión: por temp. motor</translation>
    </message>
    <message>
        <source>Опт. напр.: предел т-ры</source>
        <translation>Optim. tensión: límite temp.</translation>
    </message>
    <message>
        <source>Ан. вых. 1: источник</source>
        <translation>SA 1: fuente</translation>
    </message>
    <message>
        <source>Ан. вых. 2: источник</source>
        <translation>SA 2: fuente</translation>
    </message>
    <message>
        <source>Ан. вых. 3: источник</source>
        <translation>SA 3: fuente</translation>
    </message>
    <message>
        <source>Ан. вых. 4: источник</source>
        <translation>SA 4: fuente</translation>
    </message>
    <message>
        <source>Ан. вых. 1: шкала min</source>
        <translation>SA 1: escala mín.</translation>
    </message>
    <message>
        <source>Ан. вых. 2: шкала min</source>
        <translation>SA 2: escala mín.</translation>
    </message>
    <message>
        <source>Ан. вых. 3: шкала min</source>
        <translation>SA 3: escala mín.</translation>
    </message>
    <message>
        <source>Ан. вых. 4: шкала min</source>
        <translation>SA 4: escala mín.</translation>
    </message>
    <message>
        <source>Ан. вых. 1: шкала max</source>
        <translation>SA 1: escala máx.</translation>
    </message>
    <message>
        <source>Ан. вых. 4: шкала max</source>
        <translation>SA 4: escala máx.</translation>
    </message>
    <message>
        <source>ЧРП: знак контроля т-ры</source>
        <translation>VDF: signo control temp.</translation>
    </message>
    <message>
        <source>Частота (1638)</source>
        <translation>Frecuencia (1638)</translation>
    </message>
    <message>
        <source>Параметр (1639)</source>
        <translation>Parámetro (1639)</translation>
    </message>
    <message>
        <source>Ток (1640)</source>
        <translation>Corriente (1640)</translation>
    </message>
    <message>
        <source>Параметр (1641)</source>
        <translation>Parámetro (1641)</translation>
    </message>
    <message>
        <source>Параметр (1642)</source>
        <translation>Parámetro (1642)</translation>
    </message>
    <message>
        <source>Параметр (1643)</source>
        <translation>Parámetro (1643)</translation>
    </message>
    <message>
        <source>Плата расширения</source>
        <translation>Placa de expansión</translation>
    </message>
    <message>
        <source>Ток (1645)</source>
        <translation>Corriente (1645)</translation>
    </message>
    <message>
        <source>Спецалг.: задержка датчика P</source>
        <translation>Alg. esp.: retardo sensor P</translation>
    </message>
    <message>
        <source>Параметр (1647)</source>
        <translation>Parámetro (1647)</translation>
    </message>
    <message>
        <source>Мощность двигателя</source>
        <translation>Potencia del motor</translation>
    </message>
    <message>
        <source>Недогруз: АПВ по времени</source>
        <translation>Subcarga: rearranque por tiempo</translation>
    </message>
    <message>
        <source>Акт. мощность (1653)</source>
        <translation>Potencia activa (1653)</translation>
    </message>
    <message>
        <source>SCADA: запросы</source>
        <translation>SCADA: peticiones</translation>
    </message>
    <message>
        <source>SCADA: ошибки</source>
        <translation>SCADA: errores</translation>
    </message>
    <message>
        <source>Сброс счётчиков SCADA</source>
        <translation>Reset contadores SCADA</translation>
    </message>
    <message>
        <source>Имя месторождения</source>
        <translation>Nombre del yacimiento</translation>
    </message>
    <message>
        <source>Имя куста</source>
        <translation>Nombre de la plataforma</translation>
    </message>
    <message>
        <source>Имя скважины</source>
        <translation>Nombre del pozo</translation>
    </message>
    <message>
        <source>Использовать имя скважины/куста/месторождения</source>
        <translation>Usar nombres de pozo y yacimiento</translation>
    </message>
    <message>
        <source>Связь с ЧРП: период опроса</source>
        <translation>Enlace VDF: período de sondeo</translation>
    </message>
    <message>
        <source>Меню технолога</source>
        <translation>Menú del tecnólogo</translation>
    </message>
    <message>
        <source>Меню технолога: строка 1</source>
        <translation>Menú tecnólogo: fila 1</translation>
    </message>
    <message>
        <source>Меню технолога: строка 2</source>
        <translation>Menú tecnólogo: fila 2</translation>
    </message>
    <message>
        <source>Меню технолога: строка 3</source>
        <translation>Menú tecnólogo: fila 3</translation>
    </message>
    <message>
        <source>Меню технолога: строка 4</source>
        <translation>Menú tecnólogo: fila 4</translation>
    </message>
    <message>
        <source>Меню технолога: строка 6</source>
        <translation>Menú tecnólogo: fila 6</translation>
    </message>
    <message>
        <source>Меню технолога: строка 7</source>
        <translation>Menú tecnólogo: fila 7</translation>
    </message>
    <message>
        <source>Меню технолога: строка 8</source>
        <translation>Menú tecnólogo: fila 8</translation>
    </message>
    <message>
        <source>Меню технолога: строка 9</source>
        <translation>Menú tecnólogo: fila 9</translation>
    </message>
    <message>
        <source>Меню технолога: строка 10</source>
        <translation>Menú tecnólogo: fila 10</translation>
    </message>
    <message>
        <source>Меню технолога: строка 11</source>
        <translation>Menú tecnólogo: fila 11</translation>
    </message>
    <message>
        <source>Меню технолога: строка 12</source>
        <translation>Menú tecnólogo: fila 12</translation>
    </message>
    <message>
        <source>Меню технолога: строка 14</source>
        <translation>Menú tecnólogo: fila 14</translation>
    </message>
    <message>
        <source>Опт. напр.: при пуске</source>
        <translation>Optim. tensión: en arranque</translation>
    </message>
    <message>
        <source>Поддержание/следование</source>
        <translation>Mantener/seguir</translation>
    </message>
    <message>
        <source>Индуктивность вых. фильтра</source>
        <translation>Inductancia filtro de salida</translation>
    </message>
    <message>
        <source>Ёмкость вых. фильтра</source>
        <translation>Capacidad filtro de salida</translation>
    </message>
    <message>
        <source>Напряжение (1686)</source>
        <translation>Tensión (1686)</translation>
    </message>
    <message>
        <source>ЧРП: предел тока утечки</source>
        <translation>VDF: límite corriente de fuga</translation>
    </message>
    <message>
        <source>ЧРП: дисбаланс ветвей</source>
        <translation>VDF: desbalance de ramas</translation>
    </message>
    <message>
        <source>Температура (1689)</source>
        <translation>Temperatura (1689)</translation>
    </message>
    <message>
        <source>Время (1690)</source>
        <translation>Tiempo (1690)</translation>
    </message>
    <message>
        <source>Параметр (1692)</source>
        <translation>Parámetro (1692)</translation>
    </message>
    <message>
        <source>Параметр (1694)</source>
        <translation>Parámetro (1694)</translation>
    </message>
    <message>
        <source>Параметр (1695)</source>
        <translation>Parámetro (1695)</translation>
    </message>
    <message>
        <source>Параметр (1696)</source>
        <translation>Parámetro (1696)</translation>
    </message>
    <message>
        <source>Параметр (1697)</source>
        <translation>Parámetro (1697)</translation>
    </message>
    <message>
        <source>Параметр (1698)</source>
        <translation>Parámetro (1698)</translation>
    </message>
    <message>
        <source>Параметр (1699)</source>
        <translation>Parámetro (1699)</translation>
    </message>
    <message>
        <source>Параметр (1700)</source>
        <translation>Parámetro (1700)</translation>
    </message>
    <message>
        <source>Связь с ЧРП: адрес</source>
        <translation>Enlace VDF: dirección</translation>
    </message>
    <message>
        <source>Связь с ЧРП: чётность</source>
        <translation>Enlace VDF: paridad</translation>
    </message>
    <message>
        <source>Связь с ЧРП: скорость</source>
        <translation>Enlace VDF: velocidad</translation>
    </message>
    <message>
        <source>Связь с ЧРП: межкадр. пауза</source>
        <translation>Enlace VDF: pausa entre tramas</translation>
    </message>
    <message>
        <source>Связь с ЧРП: кол-во повторов</source>
        <translation>Enlace VDF: reintentos</translation>
    </message>
    <message>
        <source>Связь с ЧРП: канал</source>
        <translation>Enlace VDF: canal</translation>
    </message>
    <message>
        <source>ЧРП: ёмкость звена DC</source>
        <translation>VDF: capacidad del bus CC</translation>
    </message>
    <message>
        <source>ЧРП: мин. напряжение DC</source>
        <translation>VDF: tensión CC mínima</translation>
    </message>
    <message>
        <source>ЧРП: тестовый режим</source>
        <translation>VDF: modo de prueba</translation>
    </message>
    <message>
        <source>Прокачка газа: порог тока</source>
        <translation>Bombeo de gas: umbral corr.</translation>
    </message>
    <message>
        <source>Прокачка газа: порог загрузки</source>
        <translation>Bombeo de gas: umbral carga</translation>
    </message>
    <message>
        <source>Прокачка газа: кол-во повторов</source>
        <translation>Bombeo de gas: repeticiones</translation>
    </message>
    <message>
        <source>Полная мощность (1717)</source>
        <translation>Potencia aparente (1717)</translation>
    </message>
    <message>
        <source>Прокачка газа: снижение F</source>
        <translation>Bombeo de gas: bajada de F</translation>
    </message>
    <message>
        <source>Параметр (1719)</source>
        <translation>Parámetro (1719)</translation>
    </message>
    <message>
        <source>Параметр (1720)</source>
        <translation>Parámetro (1720)</translation>
    </message>
    <message>
        <source>Частота (1721)</source>
        <translation>Frecuencia (1721)</translation>
    </message>
    <message>
        <source>Параметр (1722)</source>
        <translation>Parámetro (1722)</translation>
    </message>
    <message>
        <source>Параметр (1723)</source>
        <translation>Parámetro (1723)</translation>
    </message>
    <message>
        <source>Процент (1724)</source>
        <translation>Porcentaje (1724)</translation>
    </message>
    <message>
        <source>Параметр (1725)</source>
        <translation>Parámetro (1725)</translation>
    </message>
    <message>
        <source>Прокачка газа: по загрузке</source>
        <translation>Bombeo de gas: por carga</translation>
    </message>
    <message>
        <source>Прокачка газа: возврат на F1</source>
        <translation>Bombeo de gas: volver a F1</translation>
    </message>
    <message>
        <source>Прокачка газа: время F1</source>
        <translation>Bombeo de gas: tiempo F1</translation>
    </message>
    <message>
        <source>Рел. вых. 5: действие</source>
        <translation>Relé 5: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 6: действие</source>
        <translation>Relé 6: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 7: действие</source>
        <translation>Relé 7: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 8: действие</source>
        <translation>Relé 8: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 9: действие</source>
        <translation>Relé 9: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 10: действие</source>
        <translation>Relé 10: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 11: действие</source>
        <translation>Relé 11: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 12: действие</source>
        <translation>Relé 12: acción</translation>
    </message>
    <message>
        <source>Рел. вых. 1: причина</source>
        <translation>Relé 1: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 2: причина</source>
        <translation>Relé 2: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 4: причина</source>
        <translation>Relé 4: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 5: причина</source>
        <translation>Relé 5: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 6: причина</source>
        <translation>Relé 6: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 7: причина</source>
        <translation>Relé 7: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 8: причина</source>
        <translation>Relé 8: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 9: причина</source>
        <translation>Relé 9: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 10: причина</source>
        <translation>Relé 10: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 11: причина</source>
        <translation>Relé 11: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 1: задержка</source>
        <translation>Relé 1: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 2: задержка</source>
        <translation>Relé 2: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 3: задержка</source>
        <translation>Relé 3: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 4: задержка</source>
        <translation>Relé 4: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 5: задержка</source>
        <translation>Relé 5: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 6: задержка</source>
        <translation>Relé 6: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 7: задержка</source>
        <translation>Relé 7: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 9: задержка</source>
        <translation>Relé 9: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 10: задержка</source>
        <translation>Relé 10: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 11: задержка</source>
        <translation>Relé 11: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 12: задержка</source>
        <translation>Relé 12: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 2: удержание</source>
        <translation>Relé 2: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 3: удержание</source>
        <translation>Relé 3: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 4: удержание</source>
        <translation>Relé 4: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 5: удержание</source>
        <translation>Relé 5: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 6: удержание</source>
        <translation>Relé 6: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 7: удержание</source>
        <translation>Relé 7: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 8: удержание</source>
        <translation>Relé 8: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 9: удержание</source>
        <translation>Relé 9: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 10: удержание</source>
        <translation>Relé 10: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 11: удержание</source>
        <translation>Relé 11: retención</translation>
    </message>
    <message>
        <source>Рел. вых. 12: удержание</source>
        <translation>Relé 12: retención</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: состояние</source>
        <translation>ED 13: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: состояние</source>
        <translation>ED 14: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: состояние</source>
        <translation>ED 16: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: состояние</source>
        <translation>ED 17: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: состояние</source>
        <translation>ED 18: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: состояние</source>
        <translation>ED 19: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: состояние</source>
        <translation>ED 21: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: состояние</source>
        <translation>ED 22: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: состояние</source>
        <translation>ED 23: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: состояние</source>
        <translation>ED 24: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: действие</source>
        <translation>ED 13: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: тип</source>
        <translation>ED 13: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: сброс уставок</source>
        <translation>ED 13: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 13</source>
        <translation>Protección ED 13</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: запрет пуска</source>
        <translation>ED 13: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: задерж. актив.</source>
        <translation>ED 13: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: задерж. срабат.</source>
        <translation>ED 13: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: задержка АПВ</source>
        <translation>ED 13: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: кол-во АПВ</source>
        <translation>ED 13: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: сброс сч. АПВ</source>
        <translation>ED 13: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1797)</source>
        <translation>Parámetro (1797)</translation>
    </message>
    <message>
        <source>Частота (1798)</source>
        <translation>Frecuencia (1798)</translation>
    </message>
    <message>
        <source>Параметр (1799)</source>
        <translation>Parámetro (1799)</translation>
    </message>
    <message>
        <source>Параметр (1801)</source>
        <translation>Parámetro (1801)</translation>
    </message>
    <message>
        <source>Ток (1802)</source>
        <translation>Corriente (1802)</translation>
    </message>
    <message>
        <source>Параметр (1803)</source>
        <translation>Parámetro (1803)</translation>
    </message>
    <message>
        <source>Напряжение (1805)</source>
        <translation>Tensión (1805)</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: отсчёт задерж.</source>
        <translation>ED 13: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: разреш. АПВ</source>
        <translation>ED 13: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: действие</source>
        <translation>ED 14: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: тип</source>
        <translation>ED 14: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: сброс уставок</source>
        <translation>ED 14: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 14</source>
        <translation>Protección ED 14</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: запрет пуска</source>
        <translation>ED 14: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: задерж. актив.</source>
        <translation>ED 14: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: задерж. срабат.</source>
        <translation>ED 14: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: задержка АПВ</source>
        <translation>ED 14: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: кол-во АПВ</source>
        <translation>ED 14: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: сброс сч. АПВ</source>
        <translation>ED 14: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1819)</source>
        <translation>Parámetro (1819)</translation>
    </message>
    <message>
        <source>Параметр (1820)</source>
        <translation>Parámetro (1820)</translation>
    </message>
    <message>
        <source>Полная мощность (1821)</source>
        <translation>Potencia aparente (1821)</translation>
    </message>
    <message>
        <source>Ток (1823)</source>
        <translation>Corriente (1823)</translation>
    </message>
    <message>
        <source>Параметр (1824)</source>
        <translation>Parámetro (1824)</translation>
    </message>
    <message>
        <source>Параметр (1825)</source>
        <translation>Parámetro (1825)</translation>
    </message>
    <message>
        <source>Напряжение (1827)</source>
        <translation>Tensión (1827)</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: отсчёт задерж.</source>
        <translation>ED 14: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: разреш. АПВ</source>
        <translation>ED 14: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: действие</source>
        <translation>ED 15: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: тип</source>
        <translation>ED 15: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: сброс уставок</source>
        <translation>ED 15: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 15</source>
        <translation>Protección ED 15</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: запрет пуска</source>
        <translation>ED 15: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: задерж. актив.</source>
        <translation>ED 15: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: задерж. срабат.</source>
        <translation>ED 15: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: задержка АПВ</source>
        <translation>ED 15: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: кол-во АПВ</source>
        <translation>ED 15: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: сброс сч. АПВ</source>
        <translation>ED 15: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1841)</source>
        <translation>Parámetro (1841)</translation>
    </message>
    <message>
        <source>Параметр (1842)</source>
        <translation>Parámetro (1842)</translation>
    </message>
    <message>
        <source>Параметр (1843)</source>
        <translation>Parámetro (1843)</translation>
    </message>
    <message>
        <source>Параметр (1845)</source>
        <translation>Parámetro (1845)</translation>
    </message>
    <message>
        <source>Процент (1846)</source>
        <translation>Porcentaje (1846)</translation>
    </message>
    <message>
        <source>Параметр (1847)</source>
        <translation>Parámetro (1847)</translation>
    </message>
    <message>
        <source>Параметр (1849)</source>
        <translation>Parámetro (1849)</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: отсчёт задерж.</source>
        <translation>ED 15: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: разреш. АПВ</source>
        <translation>ED 15: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: действие</source>
        <translation>ED 16: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: тип</source>
        <translation>ED 16: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: сброс уставок</source>
        <translation>ED 16: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 16</source>
        <translation>Protección ED 16</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: запрет пуска</source>
        <translation>ED 16: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: задерж. актив.</source>
        <translation>ED 16: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: задерж. срабат.</source>
        <translation>ED 16: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: задержка АПВ</source>
        <translation>ED 16: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: кол-во АПВ</source>
        <translation>ED 16: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: сброс сч. АПВ</source>
        <translation>ED 16: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1863)</source>
        <translation>Parámetro (1863)</translation>
    </message>
    <message>
        <source>Параметр (1864)</source>
        <translation>Parámetro (1864)</translation>
    </message>
    <message>
        <source>Параметр (1865)</source>
        <translation>Parámetro (1865)</translation>
    </message>
    <message>
        <source>Процент (1867)</source>
        <translation>Porcentaje (1867)</translation>
    </message>
    <message>
        <source>Параметр (1868)</source>
        <translation>Parámetro (1868)</translation>
    </message>
    <message>
        <source>Ток (1869)</source>
        <translation>Corriente (1869)</translation>
    </message>
    <message>
        <source>Параметр (1871)</source>
        <translation>Parámetro (1871)</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: отсчёт задерж.</source>
        <translation>ED 16: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: разреш. АПВ</source>
        <translation>ED 16: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: действие</source>
        <translation>ED 17: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: тип</source>
        <translation>ED 17: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: сброс уставок</source>
        <translation>ED 17: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 17</source>
        <translation>Protección ED 17</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: запрет пуска</source>
        <translation>ED 17: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: задерж. актив.</source>
        <translation>ED 17: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: задерж. срабат.</source>
        <translation>ED 17: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: задержка АПВ</source>
        <translation>ED 17: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: кол-во АПВ</source>
        <translation>ED 17: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: сброс сч. АПВ</source>
        <translation>ED 17: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1885)</source>
        <translation>Parámetro (1885)</translation>
    </message>
    <message>
        <source>Параметр (1886)</source>
        <translation>Parámetro (1886)</translation>
    </message>
    <message>
        <source>Параметр (1887)</source>
        <translation>Parámetro (1887)</translation>
    </message>
    <message>
        <source>Параметр (1889)</source>
        <translation>Parámetro (1889)</translation>
    </message>
    <message>
        <source>Параметр (1890)</source>
        <translation>Parámetro (1890)</translation>
    </message>
    <message>
        <source>Напряжение (1891)</source>
        <translation>Tensión (1891)</translation>
    </message>
    <message>
        <source>Параметр (1893)</source>
        <translation>Parámetro (1893)</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: отсчёт задерж.</source>
        <translation>ED 17: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: разреш. АПВ</source>
        <translation>ED 17: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: действие</source>
        <translation>ED 18: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: тип</source>
        <translation>ED 18: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: сброс уставок</source>
        <translation>ED 18: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 18</source>
        <translation>Protección ED 18</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: запрет пуска</source>
        <translation>ED 18: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: задерж. актив.</source>
        <translation>ED 18: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: задерж. срабат.</source>
        <translation>ED 18: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: задержка АПВ</source>
        <translation>ED 18: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: кол-во АПВ</source>
        <translation>ED 18: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: сброс сч. АПВ</source>
        <translation>ED 18: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Частота (1907)</source>
        <translation>Frecuencia (1907)</translation>
    </message>
    <message>
        <source>Параметр (1908)</source>
        <translation>Parámetro (1908)</translation>
    </message>
    <message>
        <source>Параметр (1909)</source>
        <translation>Parámetro (1909)</translation>
    </message>
    <message>
        <source>Параметр (1911)</source>
        <translation>Parámetro (1911)</translation>
    </message>
    <message>
        <source>Процент (1912)</source>
        <translation>Porcentaje (1912)</translation>
    </message>
    <message>
        <source>Параметр (1913)</source>
        <translation>Parámetro (1913)</translation>
    </message>
    <message>
        <source>Параметр (1915)</source>
        <translation>Parámetro (1915)</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: отсчёт задерж.</source>
        <translation>ED 18: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: разреш. АПВ</source>
        <translation>ED 18: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: действие</source>
        <translation>ED 19: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: тип</source>
        <translation>ED 19: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: сброс уставок</source>
        <translation>ED 19: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 19</source>
        <translation>Protección ED 19</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: запрет пуска</source>
        <translation>ED 19: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: задерж. актив.</source>
        <translation>ED 19: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: задерж. срабат.</source>
        <translation>ED 19: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: задержка АПВ</source>
        <translation>ED 19: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: кол-во АПВ</source>
        <translation>ED 19: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: сброс сч. АПВ</source>
        <translation>ED 19: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1929)</source>
        <translation>Parámetro (1929)</translation>
    </message>
    <message>
        <source>Параметр (1930)</source>
        <translation>Parámetro (1930)</translation>
    </message>
    <message>
        <source>Процент (1931)</source>
        <translation>Porcentaje (1931)</translation>
    </message>
    <message>
        <source>Параметр (1933)</source>
        <translation>Parámetro (1933)</translation>
    </message>
    <message>
        <source>Акт. мощность (1934)</source>
        <translation>Potencia activa (1934)</translation>
    </message>
    <message>
        <source>Процент (1935)</source>
        <translation>Porcentaje (1935)</translation>
    </message>
    <message>
        <source>Параметр (1937)</source>
        <translation>Parámetro (1937)</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: отсчёт задерж.</source>
        <translation>ED 19: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: разреш. АПВ</source>
        <translation>ED 19: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: действие</source>
        <translation>ED 20: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: тип</source>
        <translation>ED 20: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: сброс уставок</source>
        <translation>ED 20: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 20</source>
        <translation>Protección ED 20</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: запрет пуска</source>
        <translation>ED 20: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: задерж. актив.</source>
        <translation>ED 20: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: задерж. срабат.</source>
        <translation>ED 20: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: задержка АПВ</source>
        <translation>ED 20: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: кол-во АПВ</source>
        <translation>ED 20: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: сброс сч. АПВ</source>
        <translation>ED 20: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Время (1951)</source>
        <translation>Tiempo (1951)</translation>
    </message>
    <message>
        <source>Частота (1952)</source>
        <translation>Frecuencia (1952)</translation>
    </message>
    <message>
        <source>Параметр (1953)</source>
        <translation>Parámetro (1953)</translation>
    </message>
    <message>
        <source>Частота (1955)</source>
        <translation>Frecuencia (1955)</translation>
    </message>
    <message>
        <source>Параметр (1956)</source>
        <translation>Parámetro (1956)</translation>
    </message>
    <message>
        <source>Процент (1957)</source>
        <translation>Porcentaje (1957)</translation>
    </message>
    <message>
        <source>Параметр (1959)</source>
        <translation>Parámetro (1959)</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: отсчёт задерж.</source>
        <translation>ED 20: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: разреш. АПВ</source>
        <translation>ED 20: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: действие</source>
        <translation>ED 21: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: тип</source>
        <translation>ED 21: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: сброс уставок</source>
        <translation>ED 21: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 21</source>
        <translation>Protección ED 21</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: запрет пуска</source>
        <translation>ED 21: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: задерж. актив.</source>
        <translation>ED 21: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: задерж. срабат.</source>
        <translation>ED 21: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: задержка АПВ</source>
        <translation>ED 21: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: кол-во АПВ</source>
        <translation>ED 21: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: сброс сч. АПВ</source>
        <translation>ED 21: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1973)</source>
        <translation>Parámetro (1973)</translation>
    </message>
    <message>
        <source>Параметр (1974)</source>
        <translation>Parámetro (1974)</translation>
    </message>
    <message>
        <source>Параметр (1975)</source>
        <translation>Parámetro (1975)</translation>
    </message>
    <message>
        <source>Параметр (1977)</source>
        <translation>Parámetro (1977)</translation>
    </message>
    <message>
        <source>Параметр (1978)</source>
        <translation>Parámetro (1978)</translation>
    </message>
    <message>
        <source>Параметр (1979)</source>
        <translation>Parámetro (1979)</translation>
    </message>
    <message>
        <source>Параметр (1981)</source>
        <translation>Parámetro (1981)</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: отсчёт задерж.</source>
        <translation>ED 21: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: разреш. АПВ</source>
        <translation>ED 21: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: действие</source>
        <translation>ED 22: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: тип</source>
        <translation>ED 22: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: сброс уставок</source>
        <translation>ED 22: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 22</source>
        <translation>Protección ED 22</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: запрет пуска</source>
        <translation>ED 22: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: задерж. актив.</source>
        <translation>ED 22: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: задерж. срабат.</source>
        <translation>ED 22: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: задержка АПВ</source>
        <translation>ED 22: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: кол-во АПВ</source>
        <translation>ED 22: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: сброс сч. АПВ</source>
        <translation>ED 22: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (1995)</source>
        <translation>Parámetro (1995)</translation>
    </message>
    <message>
        <source>Ток (1996)</source>
        <translation>Corriente (1996)</translation>
    </message>
    <message>
        <source>Параметр (1997)</source>
        <translation>Parámetro (1997)</translation>
    </message>
    <message>
        <source>Параметр (1999)</source>
        <translation>Parámetro (1999)</translation>
    </message>
    <message>
        <source>Параметр (2000)</source>
        <translation>Parámetro (2000)</translation>
    </message>
    <message>
        <source>Параметр (2001)</source>
        <translation>Parámetro (2001)</translation>
    </message>
    <message>
        <source>Процент (2003)</source>
        <translation>Porcentaje (2003)</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: отсчёт задерж.</source>
        <translation>ED 22: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: разреш. АПВ</source>
        <translation>ED 22: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: действие</source>
        <translation>ED 23: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: тип</source>
        <translation>ED 23: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: сброс уставок</source>
        <translation>ED 23: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 23</source>
        <translation>Protección ED 23</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: запрет пуска</source>
        <translation>ED 23: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: задерж. актив.</source>
        <translation>ED 23: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: задерж. срабат.</source>
        <translation>ED 23: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: задержка АПВ</source>
        <translation>ED 23: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: кол-во АПВ</source>
        <translation>ED 23: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: сброс сч. АПВ</source>
        <translation>ED 23: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Параметр (2017)</source>
        <translation>Parámetro (2017)</translation>
    </message>
    <message>
        <source>Параметр (2018)</source>
        <translation>Parámetro (2018)</translation>
    </message>
    <message>
        <source>Параметр (2019)</source>
        <translation>Parámetro (2019)</translation>
    </message>
    <message>
        <source>Параметр (2021)</source>
        <translation>Parámetro (2021)</translation>
    </message>
    <message>
        <source>Параметр (2022)</source>
        <translation>Parámetro (2022)</translation>
    </message>
    <message>
        <source>Параметр (2023)</source>
        <translation>Parámetro (2023)</translation>
    </message>
    <message>
        <source>Параметр (2025)</source>
        <translation>Parámetro (2025)</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: отсчёт задерж.</source>
        <translation>ED 23: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: разреш. АПВ</source>
        <translation>ED 23: permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: действие</source>
        <translation>ED 24: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: тип</source>
        <translation>ED 24: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: сброс уставок</source>
        <translation>ED 24: valores de fábrica</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 24</source>
        <translation>Protección ED 24</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: запрет пуска</source>
        <translation>ED 24: bloqueo de arranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: задерж. актив.</source>
        <translation>ED 24: retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: задерж. срабат.</source>
        <translation>ED 24: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: задержка АПВ</source>
        <translation>ED 24: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: кол-во АПВ</source>
        <translation>ED 24: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: сброс сч. АПВ</source>
        <translation>ED 24: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Сопротивление (2039)</source>
        <translation>Resistencia (2039)</translation>
    </message>
    <message>
        <source>Параметр (2040)</source>
        <translation>Parámetro (2040)</translation>
    </message>
    <message>
        <source>Время (2041)</source>
        <translation>Tiempo (2041)</translation>
    </message>
    <message>
        <source>Параметр (2043)</source>
        <translation>Parámetro (2043)</translation>
    </message>
    <message>
        <source>Параметр (2044)</source>
        <translation>Parámetro (2044)</translation>
    </message>
    <message>
        <source>Напряжение (2045)</source>
        <translation>Tensión (2045)</translation>
    </message>
    <message>
        <source>Параметр (2047)</source>
        <translation>Parámetro (2047)</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: отсчёт задерж.</source>
        <translation>ED 24: cuenta de retardo</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: разреш. АПВ</source>
        <translation>ED 24: permiso de rearranque</translation>
    </message>
    <message>
        <source>Спецалг.: источник давления</source>
        <translation>Alg. esp.: fuente de presión</translation>
    </message>
    <message>
        <source>Блокировка кнопок</source>
        <translation>Bloqueo de teclas</translation>
    </message>
    <message>
        <source>Шлюз</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Температура на приёме</source>
        <translation>Temperatura de admisión</translation>
    </message>
    <message>
        <source>Т-ра на приёме: задерж. актив.</source>
        <translation>Temp. admisión: retardo de activación</translation>
    </message>
    <message>
        <source>Т-ра на приёме: задерж. срабат.</source>
        <translation>Temp. admisión: retardo de disparo</translation>
    </message>
    <message>
        <source>Т-ра на приёме: задержка АПВ</source>
        <translation>Temp. admisión: retardo de rearranque</translation>
    </message>
    <message>
        <source>Т-ра на приёме: кол-во АПВ</source>
        <translation>Temp. admisión: límite de rearranques</translation>
    </message>
    <message>
        <source>Т-ра на приёме: сброс сч. АПВ</source>
        <translation>Temp. admisión: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Т-ра на приёме: уставка</source>
        <translation>Temp. admisión: consigna</translation>
    </message>
    <message>
        <source>Т-ра на приёме: уставка АПВ</source>
        <translation>Temp. admisión: consigna de rearranque</translation>
    </message>
    <message>
        <source>Параметр (2065)</source>
        <translation>Parámetro (2065)</translation>
    </message>
    <message>
        <source>Параметр (2066)</source>
        <translation>Parámetro (2066)</translation>
    </message>
    <message>
        <source>Параметр (2068)</source>
        <translation>Parámetro (2068)</translation>
    </message>
    <message>
        <source>Температура (2069)</source>
        <translation>Temperatura (2069)</translation>
    </message>
    <message>
        <source>Частота (2070)</source>
        <translation>Frecuencia (2070)</translation>
    </message>
    <message>
        <source>Параметр (2071)</source>
        <translation>Parámetro (2071)</translation>
    </message>
    <message>
        <source>Т-ра на приёме: отсчёт задерж.</source>
        <translation>Temp. admisión: cuenta de retardo</translation>
    </message>
    <message>
        <source>Параметр (2074)</source>
        <translation>Parámetro (2074)</translation>
    </message>
    <message>
        <source>Т-ра на приёме: разреш. АПВ</source>
        <translation>Temp. admisión: permiso de rearranque</translation>
    </message>
    <message>
        <source>Т-ра на приёме: сброс уставок</source>
        <translation>Temp. admisión: valores de fábrica</translation>
    </message>
    <message>
        <source>Перегруз: уставка 2</source>
        <translation>Sobrecarga: consigna 2</translation>
    </message>
    <message>
        <source>Недогруз: уставка 2</source>
        <translation>Subcarga: consigna 2</translation>
    </message>
    <message>
        <source>Параметр (2079)</source>
        <translation>Parámetro (2079)</translation>
    </message>
    <message>
        <source>ВНР: нач. частота</source>
        <translation>Puesta en rég.: frec. inicial</translation>
    </message>
    <message>
        <source>Параметр (2081)</source>
        <translation>Parámetro (2081)</translation>
    </message>
    <message>
        <source>ВНР: время шага</source>
        <translation>Puesta en rég.: t. de paso</translation>
    </message>
    <message>
        <source>P на приёме: Pmax критич.</source>
        <translation>Presión admisión: Pmáx crítica</translation>
    </message>
    <message>
        <source>P на приёме: тип уставки</source>
        <translation>Presión admisión: tipo límite</translation>
    </message>
    <message>
        <source>Корректировки</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>ЧРП: тип измерения тока</source>
        <translation>VDF: medición de corriente</translation>
    </message>
    <message>
        <source>Стоп при потере связи SCADA</source>
        <translation>Parada por pérdida SCADA</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС</source>
        <translation>Pérdida de comunicación con sensor de fondo</translation>
    </message>
    <message>
        <source>Связь с ТМС: задерж. актив.</source>
        <translation>Enlace sensor: retardo de activación</translation>
    </message>
    <message>
        <source>Связь с ТМС: задерж. срабат.</source>
        <translation>Enlace sensor: retardo de disparo</translation>
    </message>
    <message>
        <source>Связь с ТМС: задержка АПВ</source>
        <translation>Enlace sensor: retardo de rearranque</translation>
    </message>
    <message>
        <source>Связь с ТМС: кол-во АПВ</source>
        <translation>Enlace sensor: límite de rearranques</translation>
    </message>
    <message>
        <source>Связь с ТМС: сброс сч. АПВ</source>
        <translation>Enlace sensor: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Процент (2095)</source>
        <translation>Porcentaje (2095)</translation>
    </message>
    <message>
        <source>Параметр (2096)</source>
        <translation>Parámetro (2096)</translation>
    </message>
    <message>
        <source>Ток (2097)</source>
        <translation>Corriente (2097)</translation>
    </message>
    <message>
        <source>Параметр (2098)</source>
        <translation>Parámetro (2098)</translation>
    </message>
    <message>
        <source>Параметр (2100)</source>
        <translation>Parámetro (2100)</translation>
    </message>
    <message>
        <source>Параметр (2101)</source>
        <translation>Parámetro (2101)</translation>
    </message>
    <message>
        <source>Параметр (2102)</source>
        <translation>Parámetro (2102)</translation>
    </message>
    <message>
        <source>Параметр (2103)</source>
        <translation>Parámetro (2103)</translation>
    </message>
    <message>
        <source>Связь с ТМС: отсчёт задерж.</source>
        <translation>Enlace sensor: cuenta de retardo</translation>
    </message>
    <message>
        <source>Параметр (2105)</source>
        <translation>Parámetro (2105)</translation>
    </message>
    <message>
        <source>Параметр (2106)</source>
        <translation>Parámetro (2106)</translation>
    </message>
    <message>
        <source>Связь с ТМС: разреш. АПВ</source>
        <translation>Enlace sensor: permiso de rearranque</translation>
    </message>
    <message>
        <source>Связь с ТМС: сброс уставок</source>
        <translation>Enlace sensor: valores de fábrica</translation>
    </message>
    <message>
        <source>Параметр (2109)</source>
        <translation>Parámetro (2109)</translation>
    </message>
    <message>
        <source>Акт. мощность (2110)</source>
        <translation>Potencia activa (2110)</translation>
    </message>
    <message>
        <source>Параметр (2111)</source>
        <translation>Parámetro (2111)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: режим min</source>
        <translation>EA 1: modo mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 2: режим min</source>
        <translation>EA 2: modo mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 3: режим min</source>
        <translation>EA 3: modo mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 4: режим min</source>
        <translation>EA 4: modo mín.</translation>
    </message>
    <message>
        <source>Параметр (2117)</source>
        <translation>Parámetro (2117)</translation>
    </message>
    <message>
        <source>Параметр (2118)</source>
        <translation>Parámetro (2118)</translation>
    </message>
    <message>
        <source>Частота (2119)</source>
        <translation>Frecuencia (2119)</translation>
    </message>
    <message>
        <source>Параметр (2120)</source>
        <translation>Parámetro (2120)</translation>
    </message>
    <message>
        <source>Ток (2121)</source>
        <translation>Corriente (2121)</translation>
    </message>
    <message>
        <source>Параметр (2122)</source>
        <translation>Parámetro (2122)</translation>
    </message>
    <message>
        <source>Параметр (2123)</source>
        <translation>Parámetro (2123)</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: имя</source>
        <translation>ED 1: nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: имя</source>
        <translation>ED 2: nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: имя</source>
        <translation>ED 3: nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: имя</source>
        <translation>ED 7: nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: имя</source>
        <translation>ED 8: nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: имя</source>
        <translation>ED 9: nombre</translation>
    </message>
    <message>
        <source>Параметр (2141)</source>
        <translation>Parámetro (2141)</translation>
    </message>
    <message>
        <source>Интерфейс счётчика</source>
        <translation>Interfaz del medidor</translation>
    </message>
    <message>
        <source>Ток (2143)</source>
        <translation>Corriente (2143)</translation>
    </message>
    <message>
        <source>Параметр (2144)</source>
        <translation>Parámetro (2144)</translation>
    </message>
    <message>
        <source>Параметр (2145)</source>
        <translation>Parámetro (2145)</translation>
    </message>
    <message>
        <source>Параметр (2147)</source>
        <translation>Parámetro (2147)</translation>
    </message>
    <message>
        <source>Параметр (2148)</source>
        <translation>Parámetro (2148)</translation>
    </message>
    <message>
        <source>Параметр (2149)</source>
        <translation>Parámetro (2149)</translation>
    </message>
    <message>
        <source>Ток (2150)</source>
        <translation>Corriente (2150)</translation>
    </message>
    <message>
        <source>Параметр (2151)</source>
        <translation>Parámetro (2151)</translation>
    </message>
    <message>
        <source>Выбор режима клавишей Enter</source>
        <translation>Selección de modo con Enter</translation>
    </message>
    <message>
        <source>Обновить ПО ЧРП?</source>
        <translation>¿Actualizar software del VDF?</translation>
    </message>
    <message>
        <source>R изоляции: период замера</source>
        <translation>R aislamiento: período medición</translation>
    </message>
    <message>
        <source>Частота (2156)</source>
        <translation>Frecuencia (2156)</translation>
    </message>
    <message>
        <source>Ток (2157)</source>
        <translation>Corriente (2157)</translation>
    </message>
    <message>
        <source>Процент (2158)</source>
        <translation>Porcentaje (2158)</translation>
    </message>
    <message>
        <source>Напряжение (2159)</source>
        <translation>Tensión (2159)</translation>
    </message>
    <message>
        <source>Частота пуска (компания)</source>
        <translation>Frec. de arranque (empresa)</translation>
    </message>
    <message>
        <source>Пересчитанные значения аналоговых входов</source>
        <translation>Entradas analógicas recalculadas</translation>
    </message>
    <message>
        <source>Параметр (2162)</source>
        <translation>Parámetro (2162)</translation>
    </message>
    <message>
        <source>Вых. частота</source>
        <translation>Frecuencia de salida</translation>
    </message>
    <message>
        <source>Заданная частота</source>
        <translation>Frecuencia de consigna</translation>
    </message>
    <message>
        <source>ЧРП: реакт. мощность (10003)</source>
        <translation>VDF: potencia reactiva (10003)</translation>
    </message>
    <message>
        <source>Вых. напряжение</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10005)</source>
        <translation>VDF: parámetro (10005)</translation>
    </message>
    <message>
        <source>Способ управления</source>
        <translation>Método de control</translation>
    </message>
    <message>
        <source>Направление вращения</source>
        <translation>Sentido de giro</translation>
    </message>
    <message>
        <source>Ток фазы U</source>
        <translation>Corriente fase U</translation>
    </message>
    <message>
        <source>Ток фазы V</source>
        <translation>Corriente fase V</translation>
    </message>
    <message>
        <source>Ток фазы W</source>
        <translation>Corriente fase W</translation>
    </message>
    <message>
        <source>Вых. ток</source>
        <translation>Corriente de salida</translation>
    </message>
    <message>
        <source>Напряжение DC</source>
        <translation>Tensión del bus CC</translation>
    </message>
    <message>
        <source>Номинальная мощность ПЭД</source>
        <translation>Potencia nominal del motor</translation>
    </message>
    <message>
        <source>Номинальное напряжение ПЭД</source>
        <translation>Tensión nominal del motor</translation>
    </message>
    <message>
        <source>Номинальный ток ПЭД</source>
        <translation>Corriente nominal del motor</translation>
    </message>
    <message>
        <source>Номинальные обороты ПЭД</source>
        <translation>Velocidad nominal del motor</translation>
    </message>
    <message>
        <source>Номинальная частота ПЭД</source>
        <translation>Frecuencia nominal del motor</translation>
    </message>
    <message>
        <source>Номинальный cos φ ПЭД</source>
        <translation>FP nominal del motor</translation>
    </message>
    <message>
        <source>ЧРП: компенсация мёртв. врем.</source>
        <translation>VDF: compens. tiempo muerto</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10022)</source>
        <translation>VDF: parámetro (10022)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10023)</source>
        <translation>VDF: parámetro (10023)</translation>
    </message>
    <message>
        <source>Число пар полюсов</source>
        <translation>Pares de polos</translation>
    </message>
    <message>
        <source>Минимальная частота</source>
        <translation>Frecuencia mínima</translation>
    </message>
    <message>
        <source>Максимальная частота</source>
        <translation>Frecuencia máxima</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10027)</source>
        <translation>VDF: parámetro (10027)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10028)</source>
        <translation>VDF: frecuencia (10028)</translation>
    </message>
    <message>
        <source>Тип кривой U/f</source>
        <translation>Tipo de curva U/f</translation>
    </message>
    <message>
        <source>U/f точка 1: напряжение</source>
        <translation>U/f punto 1: tensión</translation>
    </message>
    <message>
        <source>U/f точка 1: частота</source>
        <translation>U/f punto 1: frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 2: напряжение</source>
        <translation>U/f punto 2: tensión</translation>
    </message>
    <message>
        <source>U/f точка 2: частота</source>
        <translation>U/f punto 2: frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 3: напряжение</source>
        <translation>U/f punto 3: tensión</translation>
    </message>
    <message>
        <source>U/f точка 3: частота</source>
        <translation>U/f punto 3: frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 4: напряжение</source>
        <translation>U/f punto 4: tensión</translation>
    </message>
    <message>
        <source>U/f точка 4: частота</source>
        <translation>U/f punto 4: frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 5: напряжение</source>
        <translation>U/f punto 5: tensión</translation>
    </message>
    <message>
        <source>U/f точка 5: частота</source>
        <translation>U/f punto 5: frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 6: напряжение</source>
        <translation>U/f punto 6: tensión</translation>
    </message>
    <message>
        <source>U/f точка 6: частота</source>
        <translation>U/f punto 6: frecuencia</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10042)</source>
        <translation>VDF: parámetro (10042)</translation>
    </message>
    <message>
        <source>Слово состояния 5</source>
        <translation>Palabra de estado 5</translation>
    </message>
    <message>
        <source>ЧРП: предел т-ры IGBT</source>
        <translation>VDF: límite temp. IGBT</translation>
    </message>
    <message>
        <source>ЧРП: управление вентилятором</source>
        <translation>VDF: control del ventilador</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10046)</source>
        <translation>VDF: parámetro (10046)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10047)</source>
        <translation>VDF: parámetro (10047)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10048)</source>
        <translation>VDF: parámetro (10048)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10049)</source>
        <translation>VDF: parámetro (10049)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10050)</source>
        <translation>VDF: parámetro (10050)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10051)</source>
        <translation>VDF: parámetro (10051)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10052)</source>
        <translation>VDF: parámetro (10052)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10053)</source>
        <translation>VDF: corriente (10053)</translation>
    </message>
    <message>
        <source>ЧРП: обрыв входной фазы</source>
        <translation>VDF: pérdida fase de entrada</translation>
    </message>
    <message>
        <source>Слово состояния ЧРП</source>
        <translation>Palabra de estado del VDF</translation>
    </message>
    <message>
        <source>Слово состояния 1</source>
        <translation>Palabra de estado 1</translation>
    </message>
    <message>
        <source>ЧРП: темп (10057)</source>
        <translation>VDF: rampa (10057)</translation>
    </message>
    <message>
        <source>ЧРП: кривая разгона</source>
        <translation>VDF: curva de aceleración</translation>
    </message>
    <message>
        <source>ЧРП: кривая торможения</source>
        <translation>VDF: curva de deceleración</translation>
    </message>
    <message>
        <source>ЧРП: частота (10060)</source>
        <translation>VDF: frecuencia (10060)</translation>
    </message>
    <message>
        <source>Подхват: уставка тока</source>
        <translation>Al vuelo: consigna corriente</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10063)</source>
        <translation>VDF: parámetro (10063)</translation>
    </message>
    <message>
        <source>Вект.: Кп скорости</source>
        <translation>Vectorial: Kp de velocidad</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10065)</source>
        <translation>VDF: parámetro (10065)</translation>
    </message>
    <message>
        <source>Вект.: Кп тока</source>
        <translation>Vectorial: Kp de corriente</translation>
    </message>
    <message>
        <source>Вект.: Ти тока</source>
        <translation>Vectorial: Ti de corriente</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10068)</source>
        <translation>VDF: parámetro (10068)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10069)</source>
        <translation>VDF: parámetro (10069)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10070)</source>
        <translation>VDF: parámetro (10070)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10071)</source>
        <translation>VDF: corriente (10071)</translation>
    </message>
    <message>
        <source>Толчковый: момент (изм.)</source>
        <translation>Impulsos: par medido</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10073)</source>
        <translation>VDF: parámetro (10073)</translation>
    </message>
    <message>
        <source>Толчковый: ток (изм.)</source>
        <translation>Impulsos: corriente medida</translation>
    </message>
    <message>
        <source>ЧРП: ток (10075)</source>
        <translation>VDF: corriente (10075)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10076)</source>
        <translation>VDF: tensión (10076)</translation>
    </message>
    <message>
        <source>Вект.: уставка потока</source>
        <translation>Vectorial: consigna de flujo</translation>
    </message>
    <message>
        <source>ЧРП: ток (10078)</source>
        <translation>VDF: corriente (10078)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10079)</source>
        <translation>VDF: frecuencia (10079)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10080)</source>
        <translation>VDF: frecuencia (10080)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10081)</source>
        <translation>VDF: rampa (10081)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10082)</source>
        <translation>VDF: parámetro (10082)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10083)</source>
        <translation>VDF: parámetro (10083)</translation>
    </message>
    <message>
        <source>Перегруз ЧРП: время</source>
        <translation>Sobrecarga VDF: tiempo</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10085)</source>
        <translation>VDF: parámetro (10085)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10086)</source>
        <translation>VDF: parámetro (10086)</translation>
    </message>
    <message>
        <source>Частота пуска двигателя</source>
        <translation>Frec. de arranque del motor</translation>
    </message>
    <message>
        <source>Вект.: пусковой ток</source>
        <translation>Vectorial: corriente arranque</translation>
    </message>
    <message>
        <source>Подавл. резонанса: метод</source>
        <translation>Supr. resonancia: método</translation>
    </message>
    <message>
        <source>Подавл. резонанса: усиление</source>
        <translation>Supr. resonancia: ganancia</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10091)</source>
        <translation>VDF: tensión (10091)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10092)</source>
        <translation>VDF: frecuencia (10092)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10093)</source>
        <translation>VDF: parámetro (10093)</translation>
    </message>
    <message>
        <source>ЧРП: реакт. мощность (10094)</source>
        <translation>VDF: potencia reactiva (10094)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10095)</source>
        <translation>VDF: parámetro (10095)</translation>
    </message>
    <message>
        <source>Подхват: напряжение</source>
        <translation>Al vuelo: tensión</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10097)</source>
        <translation>VDF: parámetro (10097)</translation>
    </message>
    <message>
        <source>Подхват: нач. частота</source>
        <translation>Al vuelo: frec. inicial</translation>
    </message>
    <message>
        <source>ЧРП: темп (10099)</source>
        <translation>VDF: rampa (10099)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10100)</source>
        <translation>VDF: parámetro (10100)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10101)</source>
        <translation>VDF: parámetro (10101)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10102)</source>
        <translation>VDF: parámetro (10102)</translation>
    </message>
    <message>
        <source>ЧРП: время (10103)</source>
        <translation>VDF: tiempo (10103)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10104)</source>
        <translation>VDF: parámetro (10104)</translation>
    </message>
    <message>
        <source>Автонастройка: частота теста</source>
        <translation>Autoajuste: frec. de prueba</translation>
    </message>
    <message>
        <source>ЧРП: время (10107)</source>
        <translation>VDF: tiempo (10107)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10108)</source>
        <translation>VDF: parámetro (10108)</translation>
    </message>
    <message>
        <source>Слово состояния 2</source>
        <translation>Palabra de estado 2</translation>
    </message>
    <message>
        <source>ЧРП: частота (10110)</source>
        <translation>VDF: frecuencia (10110)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10111)</source>
        <translation>VDF: parámetro (10111)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10112)</source>
        <translation>VDF: parámetro (10112)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10113)</source>
        <translation>VDF: parámetro (10113)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10114)</source>
        <translation>VDF: parámetro (10114)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10115)</source>
        <translation>VDF: frecuencia (10115)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10116)</source>
        <translation>VDF: ángulo (10116)</translation>
    </message>
    <message>
        <source>Темп набора частоты</source>
        <translation>Tasa de subida de frecuencia</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10119)</source>
        <translation>VDF: parámetro (10119)</translation>
    </message>
    <message>
        <source>ЧРП: обороты (10120)</source>
        <translation>VDF: velocidad (10120)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10121)</source>
        <translation>VDF: parámetro (10121)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10122)</source>
        <translation>VDF: parámetro (10122)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10123)</source>
        <translation>VDF: frecuencia (10123)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10124)</source>
        <translation>VDF: parámetro (10124)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10125)</source>
        <translation>VDF: parámetro (10125)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10126)</source>
        <translation>VDF: parámetro (10126)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10127)</source>
        <translation>VDF: parámetro (10127)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10128)</source>
        <translation>VDF: parámetro (10128)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10130)</source>
        <translation>VDF: parámetro (10130)</translation>
    </message>
    <message>
        <source>Слово состояния 6</source>
        <translation>Palabra de estado 6</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10132)</source>
        <translation>VDF: parámetro (10132)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10133)</source>
        <translation>VDF: parámetro (10133)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10135)</source>
        <translation>VDF: parámetro (10135)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10136)</source>
        <translation>VDF: corriente (10136)</translation>
    </message>
    <message>
        <source>Подхват: темп</source>
        <translation>Al vuelo: rampa</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10138)</source>
        <translation>VDF: parámetro (10138)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10139)</source>
        <translation>VDF: corriente (10139)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10140)</source>
        <translation>VDF: parámetro (10140)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10141)</source>
        <translation>VDF: parámetro (10141)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10143)</source>
        <translation>VDF: parámetro (10143)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10144)</source>
        <translation>VDF: parámetro (10144)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10145)</source>
        <translation>VDF: parámetro (10145)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10146)</source>
        <translation>VDF: parámetro (10146)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10147)</source>
        <translation>VDF: frecuencia (10147)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10148)</source>
        <translation>VDF: porcentaje (10148)</translation>
    </message>
    <message>
        <source>Слово состояния 3</source>
        <translation>Palabra de estado 3</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10150)</source>
        <translation>VDF: tensión (10150)</translation>
    </message>
    <message>
        <source>Темп разгона</source>
        <translation>Rampa de aceleración</translation>
    </message>
    <message>
        <source>ЧРП: угол (10153)</source>
        <translation>VDF: ángulo (10153)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10154)</source>
        <translation>VDF: parámetro (10154)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10156)</source>
        <translation>VDF: parámetro (10156)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10157)</source>
        <translation>VDF: parámetro (10157)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10158)</source>
        <translation>VDF: parámetro (10158)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10159)</source>
        <translation>VDF: parámetro (10159)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10160)</source>
        <translation>VDF: parámetro (10160)</translation>
    </message>
    <message>
        <source>Автоадаптация: измеренное R</source>
        <translation>Autoadaptación: R medida</translation>
    </message>
    <message>
        <source>U/f точка 7: напряжение</source>
        <translation>U/f punto 7: tensión</translation>
    </message>
    <message>
        <source>U/f точка 7: частота</source>
        <translation>U/f punto 7: frecuencia</translation>
    </message>
    <message>
        <source>ЧРП: коэф. датчика тока A</source>
        <translation>VDF: ganancia sensor corr. A</translation>
    </message>
    <message>
        <source>ЧРП: коэф. датчика тока B</source>
        <translation>VDF: ganancia sensor corr. B</translation>
    </message>
    <message>
        <source>ЧРП: коэф. датчика тока C</source>
        <translation>VDF: ganancia sensor corr. C</translation>
    </message>
    <message>
        <source>ЧРП: коэф. датчика напр. DC</source>
        <translation>VDF: ganancia sensor tensión CC</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10168)</source>
        <translation>VDF: parámetro (10168)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10169)</source>
        <translation>VDF: parámetro (10169)</translation>
    </message>
    <message>
        <source>ЧРП: мёртвое время ШИМ</source>
        <translation>VDF: tiempo muerto PWM</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10171)</source>
        <translation>VDF: parámetro (10171)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10172)</source>
        <translation>VDF: parámetro (10172)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10173)</source>
        <translation>VDF: tensión (10173)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10174)</source>
        <translation>VDF: parámetro (10174)</translation>
    </message>
    <message>
        <source>ЧРП: уровень МТЗ</source>
        <translation>VDF: nivel de sobrecorriente</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10176)</source>
        <translation>VDF: parámetro (10176)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10177)</source>
        <translation>VDF: parámetro (10177)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10179)</source>
        <translation>VDF: parámetro (10179)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10180)</source>
        <translation>VDF: parámetro (10180)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10181)</source>
        <translation>VDF: potencia activa (10181)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10182)</source>
        <translation>VDF: parámetro (10182)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10183)</source>
        <translation>VDF: tensión (10183)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10184)</source>
        <translation>VDF: corriente (10184)</translation>
    </message>
    <message>
        <source>ЧРП: ограничение тока</source>
        <translation>VDF: límite de corriente</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10186)</source>
        <translation>VDF: parámetro (10186)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10188)</source>
        <translation>VDF: parámetro (10188)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10189)</source>
        <translation>VDF: porcentaje (10189)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10191)</source>
        <translation>VDF: parámetro (10191)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10193)</source>
        <translation>VDF: parámetro (10193)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10194)</source>
        <translation>VDF: potencia activa (10194)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10195)</source>
        <translation>VDF: parámetro (10195)</translation>
    </message>
    <message>
        <source>ЧРП: время (10197)</source>
        <translation>VDF: tiempo (10197)</translation>
    </message>
    <message>
        <source>ЧРП: предел пульсаций DC</source>
        <translation>VDF: límite de rizado CC</translation>
    </message>
    <message>
        <source>ЧРП: частота (10199)</source>
        <translation>VDF: frecuencia (10199)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10201)</source>
        <translation>VDF: parámetro (10201)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10202)</source>
        <translation>VDF: rampa (10202)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10203)</source>
        <translation>VDF: parámetro (10203)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10204)</source>
        <translation>VDF: ángulo (10204)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10205)</source>
        <translation>VDF: parámetro (10205)</translation>
    </message>
    <message>
        <source>ЧРП: полная мощность (10206)</source>
        <translation>VDF: potencia aparente (10206)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10207)</source>
        <translation>VDF: parámetro (10207)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10208)</source>
        <translation>VDF: porcentaje (10208)</translation>
    </message>
    <message>
        <source>ЧРП: обороты (10209)</source>
        <translation>VDF: velocidad (10209)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10210)</source>
        <translation>VDF: parámetro (10210)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10211)</source>
        <translation>VDF: parámetro (10211)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10212)</source>
        <translation>VDF: potencia activa (10212)</translation>
    </message>
    <message>
        <source>ЧРП: время (10213)</source>
        <translation>VDF: tiempo (10213)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10215)</source>
        <translation>VDF: rampa (10215)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10216)</source>
        <translation>VDF: parámetro (10216)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10217)</source>
        <translation>VDF: parámetro (10217)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10218)</source>
        <translation>VDF: corriente (10218)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10219)</source>
        <translation>VDF: parámetro (10219)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10220)</source>
        <translation>VDF: parámetro (10220)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10221)</source>
        <translation>VDF: parámetro (10221)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10222)</source>
        <translation>VDF: parámetro (10222)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10224)</source>
        <translation>VDF: parámetro (10224)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10226)</source>
        <translation>VDF: porcentaje (10226)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10227)</source>
        <translation>VDF: corriente (10227)</translation>
    </message>
    <message>
        <source>Частота ШИМ</source>
        <translation>Frecuencia PWM</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10230)</source>
        <translation>VDF: parámetro (10230)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10231)</source>
        <translation>VDF: corriente (10231)</translation>
    </message>
    <message>
        <source>Мин. напряжение DC</source>
        <translation>Tensión CC mínima</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10233)</source>
        <translation>VDF: parámetro (10233)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10234)</source>
        <translation>VDF: tensión (10234)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10236)</source>
        <translation>VDF: parámetro (10236)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10237)</source>
        <translation>VDF: tensión (10237)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10238)</source>
        <translation>VDF: parámetro (10238)</translation>
    </message>
    <message>
        <source>ЧРП: скорость вентилятора</source>
        <translation>VDF: velocidad del ventilador</translation>
    </message>
    <message>
        <source>ЧРП: темп (10240)</source>
        <translation>VDF: rampa (10240)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10241)</source>
        <translation>VDF: corriente (10241)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10242)</source>
        <translation>VDF: ángulo (10242)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10243)</source>
        <translation>VDF: parámetro (10243)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10244)</source>
        <translation>VDF: potencia activa (10244)</translation>
    </message>
    <message>
        <source>Т-ра IGBT 1</source>
        <translation>Temperatura IGBT 1</translation>
    </message>
    <message>
        <source>Т-ра платы управления</source>
        <translation>Temp. de la placa de control</translation>
    </message>
    <message>
        <source>ЧРП: частота (10248)</source>
        <translation>VDF: frecuencia (10248)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10249)</source>
        <translation>VDF: parámetro (10249)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10250)</source>
        <translation>VDF: frecuencia (10250)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10251)</source>
        <translation>VDF: parámetro (10251)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10252)</source>
        <translation>VDF: parámetro (10252)</translation>
    </message>
    <message>
        <source>ЧРП: время (10253)</source>
        <translation>VDF: tiempo (10253)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10255)</source>
        <translation>VDF: frecuencia (10255)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10256)</source>
        <translation>VDF: frecuencia (10256)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10258)</source>
        <translation>VDF: parámetro (10258)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10259)</source>
        <translation>VDF: parámetro (10259)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10261)</source>
        <translation>VDF: rampa (10261)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10262)</source>
        <translation>VDF: frecuencia (10262)</translation>
    </message>
    <message>
        <source>Подхват: скорость поиска</source>
        <translation>Al vuelo: velocidad búsqueda</translation>
    </message>
    <message>
        <source>ЧРП: время (10265)</source>
        <translation>VDF: tiempo (10265)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10267)</source>
        <translation>VDF: ángulo (10267)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10268)</source>
        <translation>VDF: parámetro (10268)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10269)</source>
        <translation>VDF: parámetro (10269)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10271)</source>
        <translation>VDF: corriente (10271)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10272)</source>
        <translation>VDF: parámetro (10272)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10273)</source>
        <translation>VDF: parámetro (10273)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10274)</source>
        <translation>VDF: parámetro (10274)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10275)</source>
        <translation>VDF: potencia activa (10275)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10276)</source>
        <translation>VDF: parámetro (10276)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10278)</source>
        <translation>VDF: parámetro (10278)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10279)</source>
        <translation>VDF: porcentaje (10279)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10280)</source>
        <translation>VDF: tensión (10280)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10281)</source>
        <translation>VDF: parámetro (10281)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10282)</source>
        <translation>VDF: parámetro (10282)</translation>
    </message>
    <message>
        <source>Активное сопр. фазы</source>
        <translation>Resistencia óhmica de fase</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10284)</source>
        <translation>VDF: parámetro (10284)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10285)</source>
        <translation>VDF: parámetro (10285)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10286)</source>
        <translation>VDF: tensión (10286)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10287)</source>
        <translation>VDF: parámetro (10287)</translation>
    </message>
    <message>
        <source>ЧРП: режим торможения</source>
        <translation>VDF: modo de frenado</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10289)</source>
        <translation>VDF: parámetro (10289)</translation>
    </message>
    <message>
        <source>Толчковый: частота (изм.)</source>
        <translation>Impulsos: frecuencia medida</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10291)</source>
        <translation>VDF: parámetro (10291)</translation>
    </message>
    <message>
        <source>Толчковый: напряжение (изм.)</source>
        <translation>Impulsos: tensión medida</translation>
    </message>
    <message>
        <source>ЧРП: ток (10293)</source>
        <translation>VDF: corriente (10293)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10294)</source>
        <translation>VDF: parámetro (10294)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10295)</source>
        <translation>VDF: corriente (10295)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10296)</source>
        <translation>VDF: parámetro (10296)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10297)</source>
        <translation>VDF: parámetro (10297)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10298)</source>
        <translation>VDF: parámetro (10298)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10299)</source>
        <translation>VDF: frecuencia (10299)</translation>
    </message>
    <message>
        <source>Проверка направления при пуске</source>
        <translation>Verif. de sentido al arrancar</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10301)</source>
        <translation>VDF: parámetro (10301)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10302)</source>
        <translation>VDF: parámetro (10302)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10303)</source>
        <translation>VDF: parámetro (10303)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10304)</source>
        <translation>VDF: parámetro (10304)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10306)</source>
        <translation>VDF: parámetro (10306)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10307)</source>
        <translation>VDF: parámetro (10307)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10308)</source>
        <translation>VDF: parámetro (10308)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10309)</source>
        <translation>VDF: parámetro (10309)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10310)</source>
        <translation>VDF: parámetro (10310)</translation>
    </message>
    <message>
        <source>Слово состояния 4</source>
        <translation>Palabra de estado 4</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10312)</source>
        <translation>VDF: parámetro (10312)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10313)</source>
        <translation>VDF: parámetro (10313)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10314)</source>
        <translation>VDF: parámetro (10314)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10316)</source>
        <translation>VDF: parámetro (10316)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10317)</source>
        <translation>VDF: parámetro (10317)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10318)</source>
        <translation>VDF: tensión (10318)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10319)</source>
        <translation>VDF: corriente (10319)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10320)</source>
        <translation>VDF: porcentaje (10320)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10321)</source>
        <translation>VDF: parámetro (10321)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10322)</source>
        <translation>VDF: parámetro (10322)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10323)</source>
        <translation>VDF: parámetro (10323)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10325)</source>
        <translation>VDF: corriente (10325)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10326)</source>
        <translation>VDF: parámetro (10326)</translation>
    </message>
    <message>
        <source>Напряжение вх. фильтра</source>
        <translation>Tensión del filtro de entrada</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10329)</source>
        <translation>VDF: parámetro (10329)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10330)</source>
        <translation>VDF: porcentaje (10330)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10331)</source>
        <translation>VDF: tensión (10331)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10333)</source>
        <translation>VDF: parámetro (10333)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10334)</source>
        <translation>VDF: tensión (10334)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10335)</source>
        <translation>VDF: parámetro (10335)</translation>
    </message>
    <message>
        <source>ЧРП: время (10336)</source>
        <translation>VDF: tiempo (10336)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10338)</source>
        <translation>VDF: parámetro (10338)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10339)</source>
        <translation>VDF: parámetro (10339)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10340)</source>
        <translation>VDF: rampa (10340)</translation>
    </message>
    <message>
        <source>Вект.: компенсация скольжения</source>
        <translation>Vectorial: compens. deslizam.</translation>
    </message>
    <message>
        <source>ЧРП: ток (10342)</source>
        <translation>VDF: corriente (10342)</translation>
    </message>
    <message>
        <source>ЧРП: полная мощность (10343)</source>
        <translation>VDF: potencia aparente (10343)</translation>
    </message>
    <message>
        <source>Подавл. резонанса: канал 2</source>
        <translation>Supr. resonancia: canal 2</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10345)</source>
        <translation>VDF: parámetro (10345)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10346)</source>
        <translation>VDF: parámetro (10346)</translation>
    </message>
    <message>
        <source>U/f точка 1: огр. тока</source>
        <translation>U/f punto 1: lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 2: огр. тока</source>
        <translation>U/f punto 2: lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 3: огр. тока</source>
        <translation>U/f punto 3: lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 4: огр. тока</source>
        <translation>U/f punto 4: lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 5: огр. тока</source>
        <translation>U/f punto 5: lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 6: огр. тока</source>
        <translation>U/f punto 6: lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 7: огр. тока</source>
        <translation>U/f punto 7: lím. corriente</translation>
    </message>
    <message>
        <source>Способ останова</source>
        <translation>Tipo de parada</translation>
    </message>
    <message>
        <source>Подавление резонанса</source>
        <translation>Supresión de resonancia</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10357)</source>
        <translation>VDF: tensión (10357)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10359)</source>
        <translation>VDF: tensión (10359)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10360)</source>
        <translation>VDF: tensión (10360)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10361)</source>
        <translation>VDF: parámetro (10361)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10362)</source>
        <translation>VDF: parámetro (10362)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10363)</source>
        <translation>VDF: corriente (10363)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10364)</source>
        <translation>VDF: parámetro (10364)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10365)</source>
        <translation>VDF: parámetro (10365)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10366)</source>
        <translation>VDF: parámetro (10366)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10367)</source>
        <translation>VDF: frecuencia (10367)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10368)</source>
        <translation>VDF: parámetro (10368)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10369)</source>
        <translation>VDF: parámetro (10369)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10371)</source>
        <translation>VDF: parámetro (10371)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10372)</source>
        <translation>VDF: potencia activa (10372)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10373)</source>
        <translation>VDF: corriente (10373)</translation>
    </message>
    <message>
        <source>ЧРП: температура (10374)</source>
        <translation>VDF: temperatura (10374)</translation>
    </message>
    <message>
        <source>ЧРП: время (10375)</source>
        <translation>VDF: tiempo (10375)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10376)</source>
        <translation>VDF: parámetro (10376)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10377)</source>
        <translation>VDF: parámetro (10377)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10379)</source>
        <translation>VDF: parámetro (10379)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10380)</source>
        <translation>VDF: parámetro (10380)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10381)</source>
        <translation>VDF: parámetro (10381)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10382)</source>
        <translation>VDF: parámetro (10382)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10383)</source>
        <translation>VDF: parámetro (10383)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10385)</source>
        <translation>VDF: porcentaje (10385)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10386)</source>
        <translation>VDF: parámetro (10386)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10388)</source>
        <translation>VDF: parámetro (10388)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10389)</source>
        <translation>VDF: frecuencia (10389)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10390)</source>
        <translation>VDF: parámetro (10390)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10391)</source>
        <translation>VDF: parámetro (10391)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10392)</source>
        <translation>VDF: parámetro (10392)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10393)</source>
        <translation>VDF: parámetro (10393)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10394)</source>
        <translation>VDF: parámetro (10394)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10395)</source>
        <translation>VDF: parámetro (10395)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10397)</source>
        <translation>VDF: parámetro (10397)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10398)</source>
        <translation>VDF: parámetro (10398)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10399)</source>
        <translation>VDF: frecuencia (10399)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10400)</source>
        <translation>VDF: frecuencia (10400)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10401)</source>
        <translation>VDF: tensión (10401)</translation>
    </message>
    <message>
        <source>ЧРП: время (10402)</source>
        <translation>VDF: tiempo (10402)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10403)</source>
        <translation>VDF: parámetro (10403)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10405)</source>
        <translation>VDF: parámetro (10405)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10406)</source>
        <translation>VDF: rampa (10406)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10407)</source>
        <translation>VDF: frecuencia (10407)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10408)</source>
        <translation>VDF: parámetro (10408)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10409)</source>
        <translation>VDF: parámetro (10409)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10410)</source>
        <translation>VDF: parámetro (10410)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10412)</source>
        <translation>VDF: parámetro (10412)</translation>
    </message>
    <message>
        <source>ЧРП: полная мощность (10413)</source>
        <translation>VDF: potencia aparente (10413)</translation>
    </message>
    <message>
        <source>ЧРП: температура (10414)</source>
        <translation>VDF: temperatura (10414)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10415)</source>
        <translation>VDF: porcentaje (10415)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10416)</source>
        <translation>VDF: frecuencia (10416)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10418)</source>
        <translation>VDF: parámetro (10418)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10419)</source>
        <translation>VDF: parámetro (10419)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10420)</source>
        <translation>VDF: frecuencia (10420)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10421)</source>
        <translation>VDF: porcentaje (10421)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10422)</source>
        <translation>VDF: parámetro (10422)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10423)</source>
        <translation>VDF: parámetro (10423)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10424)</source>
        <translation>VDF: parámetro (10424)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10425)</source>
        <translation>VDF: parámetro (10425)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10426)</source>
        <translation>VDF: corriente (10426)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10427)</source>
        <translation>VDF: parámetro (10427)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10428)</source>
        <translation>VDF: porcentaje (10428)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10429)</source>
        <translation>VDF: porcentaje (10429)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10431)</source>
        <translation>VDF: potencia activa (10431)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10432)</source>
        <translation>VDF: parámetro (10432)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10433)</source>
        <translation>VDF: parámetro (10433)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10434)</source>
        <translation>VDF: parámetro (10434)</translation>
    </message>
    <message>
        <source>ЧРП: обороты (10435)</source>
        <translation>VDF: velocidad (10435)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10436)</source>
        <translation>VDF: corriente (10436)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10437)</source>
        <translation>VDF: parámetro (10437)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10438)</source>
        <translation>VDF: frecuencia (10438)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10439)</source>
        <translation>VDF: parámetro (10439)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10440)</source>
        <translation>VDF: rampa (10440)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10442)</source>
        <translation>VDF: parámetro (10442)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10443)</source>
        <translation>VDF: potencia activa (10443)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10445)</source>
        <translation>VDF: potencia activa (10445)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10446)</source>
        <translation>VDF: parámetro (10446)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10447)</source>
        <translation>VDF: parámetro (10447)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10448)</source>
        <translation>VDF: porcentaje (10448)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10450)</source>
        <translation>VDF: parámetro (10450)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10451)</source>
        <translation>VDF: parámetro (10451)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10452)</source>
        <translation>VDF: parámetro (10452)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10453)</source>
        <translation>VDF: parámetro (10453)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10454)</source>
        <translation>VDF: parámetro (10454)</translation>
    </message>
    <message>
        <source>Контроль температуры ЧРП</source>
        <translation>Control de temp. del VDF</translation>
    </message>
    <message>
        <source>ЧРП: обрыв выходной фазы</source>
        <translation>VDF: pérdida fase de salida</translation>
    </message>
    <message>
        <source>Задержка перезапуска ЧРП</source>
        <translation>Retardo de rearranque VDF</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: уставка тока</source>
        <translation>Prot. hardware VDF: consigna de corriente</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10459)</source>
        <translation>VDF: parámetro (10459)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10461)</source>
        <translation>VDF: parámetro (10461)</translation>
    </message>
    <message>
        <source>ЧРП: обороты (10462)</source>
        <translation>VDF: velocidad (10462)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10463)</source>
        <translation>VDF: frecuencia (10463)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10464)</source>
        <translation>VDF: parámetro (10464)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10465)</source>
        <translation>VDF: porcentaje (10465)</translation>
    </message>
    <message>
        <source>ЧРП: температура (10466)</source>
        <translation>VDF: temperatura (10466)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10467)</source>
        <translation>VDF: frecuencia (10467)</translation>
    </message>
    <message>
        <source>Коэф. нормирования U/f</source>
        <translation>Coef. normalización U/f</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10469)</source>
        <translation>VDF: parámetro (10469)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10471)</source>
        <translation>VDF: parámetro (10471)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10472)</source>
        <translation>VDF: parámetro (10472)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10473)</source>
        <translation>VDF: parámetro (10473)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10474)</source>
        <translation>VDF: parámetro (10474)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10475)</source>
        <translation>VDF: parámetro (10475)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10476)</source>
        <translation>VDF: parámetro (10476)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10477)</source>
        <translation>VDF: parámetro (10477)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10478)</source>
        <translation>VDF: corriente (10478)</translation>
    </message>
    <message>
        <source>ЧРП: полная мощность (10479)</source>
        <translation>VDF: potencia aparente (10479)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10480)</source>
        <translation>VDF: parámetro (10480)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10481)</source>
        <translation>VDF: ángulo (10481)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10483)</source>
        <translation>VDF: parámetro (10483)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10484)</source>
        <translation>VDF: parámetro (10484)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10485)</source>
        <translation>VDF: parámetro (10485)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10486)</source>
        <translation>VDF: frecuencia (10486)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10487)</source>
        <translation>VDF: parámetro (10487)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10488)</source>
        <translation>VDF: frecuencia (10488)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10489)</source>
        <translation>VDF: tensión (10489)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10490)</source>
        <translation>VDF: parámetro (10490)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10492)</source>
        <translation>VDF: tensión (10492)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10493)</source>
        <translation>VDF: parámetro (10493)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10494)</source>
        <translation>VDF: parámetro (10494)</translation>
    </message>
    <message>
        <source>Подхват: порог обнаружения</source>
        <translation>Al vuelo: umbral de detección</translation>
    </message>
    <message>
        <source>ЧРП: темп (10496)</source>
        <translation>VDF: rampa (10496)</translation>
    </message>
    <message>
        <source>ЭДС двигателя</source>
        <translation>FCEM del motor</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10498)</source>
        <translation>VDF: parámetro (10498)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10499)</source>
        <translation>VDF: parámetro (10499)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10500)</source>
        <translation>VDF: parámetro (10500)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10501)</source>
        <translation>VDF: parámetro (10501)</translation>
    </message>
    <message>
        <source>ЧРП: реакт. мощность (10502)</source>
        <translation>VDF: potencia reactiva (10502)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10503)</source>
        <translation>VDF: frecuencia (10503)</translation>
    </message>
    <message>
        <source>Синхронизация с сетью</source>
        <translation>Sincronizar con la red</translation>
    </message>
    <message>
        <source>Переход с режима на режим</source>
        <translation>Transferencia de modo</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10506)</source>
        <translation>VDF: parámetro (10506)</translation>
    </message>
    <message>
        <source>Состояние синхронизации</source>
        <translation>Estado de sincronización</translation>
    </message>
    <message>
        <source>ЧРП: ток (10508)</source>
        <translation>VDF: corriente (10508)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10509)</source>
        <translation>VDF: frecuencia (10509)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10511)</source>
        <translation>VDF: corriente (10511)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10512)</source>
        <translation>VDF: parámetro (10512)</translation>
    </message>
    <message>
        <source>Макс. вых. напряжение</source>
        <translation>Tensión máx. de salida</translation>
    </message>
    <message>
        <source>Средний вых. ток</source>
        <translation>Corriente media de salida</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10515)</source>
        <translation>VDF: parámetro (10515)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10516)</source>
        <translation>VDF: tensión (10516)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10517)</source>
        <translation>VDF: parámetro (10517)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10518)</source>
        <translation>VDF: rampa (10518)</translation>
    </message>
    <message>
        <source>Подхват при провале напр.</source>
        <translation>Respaldo ante huecos</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10520)</source>
        <translation>VDF: parámetro (10520)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10522)</source>
        <translation>VDF: parámetro (10522)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10523)</source>
        <translation>VDF: parámetro (10523)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10525)</source>
        <translation>VDF: parámetro (10525)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10526)</source>
        <translation>VDF: parámetro (10526)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10527)</source>
        <translation>VDF: parámetro (10527)</translation>
    </message>
    <message>
        <source>ЧРП: фильтр измерения тока</source>
        <translation>VDF: filtro de corriente</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10529)</source>
        <translation>VDF: parámetro (10529)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10531)</source>
        <translation>VDF: frecuencia (10531)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10532)</source>
        <translation>VDF: parámetro (10532)</translation>
    </message>
    <message>
        <source>ЧРП: тормозной прерыватель</source>
        <translation>VDF: chopper de frenado</translation>
    </message>
    <message>
        <source>ЧРП: кол-во модулей инвертора</source>
        <translation>VDF: módulos del inversor</translation>
    </message>
    <message>
        <source>ЧРП: процент (10535)</source>
        <translation>VDF: porcentaje (10535)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10536)</source>
        <translation>VDF: frecuencia (10536)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10537)</source>
        <translation>VDF: parámetro (10537)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10539)</source>
        <translation>VDF: parámetro (10539)</translation>
    </message>
    <message>
        <source>Дверь: действие</source>
        <translation>Puerta: acción</translation>
    </message>
    <message>
        <source>Автонастройка: с вращением</source>
        <translation>Autoajuste: prueba con giro</translation>
    </message>
    <message>
        <source>ЧРП: ток утечки на землю</source>
        <translation>VDF: corriente falla a tierra</translation>
    </message>
    <message>
        <source>ЧРП: реакция на КЗ на землю</source>
        <translation>VDF: reacción falla a tierra</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: задерж. пуска</source>
        <translation>Prot. hardware VDF: retardo en arranque</translation>
    </message>
    <message>
        <source>ЧРП: тип выходного модуля</source>
        <translation>VDF: tipo módulo de salida</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10548)</source>
        <translation>VDF: parámetro (10548)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10549)</source>
        <translation>VDF: rampa (10549)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10550)</source>
        <translation>VDF: tensión (10550)</translation>
    </message>
    <message>
        <source>Т-ра вых. фильтра</source>
        <translation>Temp. del filtro de salida</translation>
    </message>
    <message>
        <source>Т-ра выпрямителя</source>
        <translation>Temp. del rectificador</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10554)</source>
        <translation>VDF: parámetro (10554)</translation>
    </message>
    <message>
        <source>Пониж. напр.: по ЧРП</source>
        <translation>Subtensión: por VDF</translation>
    </message>
    <message>
        <source>ЧРП: температура (10556)</source>
        <translation>VDF: temperatura (10556)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10557)</source>
        <translation>VDF: porcentaje (10557)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10558)</source>
        <translation>VDF: parámetro (10558)</translation>
    </message>
    <message>
        <source>Сопр.изоляции</source>
        <translation>Resist. aislamiento</translation>
    </message>
    <message>
        <source>P на приёме</source>
        <translation>Presión de admisión</translation>
    </message>
    <message>
        <source>Т-ра обмотки ПЭД</source>
        <translation>Temp. devanado del motor</translation>
    </message>
    <message>
        <source>Т-ра жидкости на приёме</source>
        <translation>Temp. del fluido en admisión</translation>
    </message>
    <message>
        <source>ТМС: параметр (15005)</source>
        <translation>Sensor: parámetro (15005)</translation>
    </message>
    <message>
        <source>ТМС: температура (15006)</source>
        <translation>Sensor: temperatura (15006)</translation>
    </message>
    <message>
        <source>Вибрация X</source>
        <translation>Vibración X</translation>
    </message>
    <message>
        <source>Вибрация Y</source>
        <translation>Vibración Y</translation>
    </message>
    <message>
        <source>Расход на выкиде</source>
        <translation>Caudal de descarga</translation>
    </message>
    <message>
        <source>P на выкиде</source>
        <translation>Presión de descarga</translation>
    </message>
    <message>
        <source>ТМС: расход (15012)</source>
        <translation>Sensor: caudal (15012)</translation>
    </message>
    <message>
        <source>ТМС: давление (15013)</source>
        <translation>Sensor: presión (15013)</translation>
    </message>
    <message>
        <source>ТМС: температура (15014)</source>
        <translation>Sensor: temperatura (15014)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15015)</source>
        <translation>Sensor: acel. de vibración (15015)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15016)</source>
        <translation>Sensor: parámetro (15016)</translation>
    </message>
    <message>
        <source>ТМС: давление (15017)</source>
        <translation>Sensor: presión (15017)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15018)</source>
        <translation>Sensor: parámetro (15018)</translation>
    </message>
    <message>
        <source>ТМС: время (15019)</source>
        <translation>Sensor: tiempo (15019)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15020)</source>
        <translation>Sensor: parámetro (15020)</translation>
    </message>
    <message>
        <source>ТМС: процент (15021)</source>
        <translation>Sensor: porcentaje (15021)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15022)</source>
        <translation>Sensor: parámetro (15022)</translation>
    </message>
    <message>
        <source>ТМС: температура (15023)</source>
        <translation>Sensor: temperatura (15023)</translation>
    </message>
    <message>
        <source>ТМС: температура (15024)</source>
        <translation>Sensor: temperatura (15024)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15025)</source>
        <translation>Sensor: parámetro (15025)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15026)</source>
        <translation>Sensor: parámetro (15026)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15027)</source>
        <translation>Sensor: parámetro (15027)</translation>
    </message>
    <message>
        <source>ТМС: давление (15028)</source>
        <translation>Sensor: presión (15028)</translation>
    </message>
    <message>
        <source>Версия протокола ТМС</source>
        <translation>Versión protocolo del sensor</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15030)</source>
        <translation>Sensor: acel. de vibración (15030)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15031)</source>
        <translation>Sensor: parámetro (15031)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15032)</source>
        <translation>Sensor: parámetro (15032)</translation>
    </message>
    <message>
        <source>ТМС: время (15033)</source>
        <translation>Sensor: tiempo (15033)</translation>
    </message>
    <message>
        <source>ТМС: расход (15034)</source>
        <translation>Sensor: caudal (15034)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15035)</source>
        <translation>Sensor: parámetro (15035)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15036)</source>
        <translation>Sensor: parámetro (15036)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15038)</source>
        <translation>Sensor: parámetro (15038)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15039)</source>
        <translation>Sensor: parámetro (15039)</translation>
    </message>
    <message>
        <source>ТМС: температура (15040)</source>
        <translation>Sensor: temperatura (15040)</translation>
    </message>
    <message>
        <source>ТМС: давление (15041)</source>
        <translation>Sensor: presión (15041)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15042)</source>
        <translation>Sensor: parámetro (15042)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15043)</source>
        <translation>Sensor: parámetro (15043)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15044)</source>
        <translation>Sensor: parámetro (15044)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15045)</source>
        <translation>Sensor: resistencia (15045)</translation>
    </message>
    <message>
        <source>Чтение статических параметров</source>
        <translation>Leer parámetros estáticos</translation>
    </message>
    <message>
        <source>ТМС: расход (15047)</source>
        <translation>Sensor: caudal (15047)</translation>
    </message>
    <message>
        <source>Т-ра масла ПЭД</source>
        <translation>Temp. del aceite del motor</translation>
    </message>
    <message>
        <source>ТМС: параметр (15049)</source>
        <translation>Sensor: parámetro (15049)</translation>
    </message>
    <message>
        <source>Т-ра на выкиде</source>
        <translation>Temp. de descarga</translation>
    </message>
    <message>
        <source>ТМС: параметр (15052)</source>
        <translation>Sensor: parámetro (15052)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15053)</source>
        <translation>Sensor: parámetro (15053)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15054)</source>
        <translation>Sensor: parámetro (15054)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15055)</source>
        <translation>Sensor: parámetro (15055)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15056)</source>
        <translation>Sensor: parámetro (15056)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15057)</source>
        <translation>Sensor: parámetro (15057)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15058)</source>
        <translation>Sensor: parámetro (15058)</translation>
    </message>
    <message>
        <source>ТМС: время (15060)</source>
        <translation>Sensor: tiempo (15060)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15061)</source>
        <translation>Sensor: parámetro (15061)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15062)</source>
        <translation>Sensor: parámetro (15062)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15064)</source>
        <translation>Sensor: resistencia (15064)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15065)</source>
        <translation>Sensor: parámetro (15065)</translation>
    </message>
    <message>
        <source>ТМС: температура (15066)</source>
        <translation>Sensor: temperatura (15066)</translation>
    </message>
    <message>
        <source>ТМС: температура (15067)</source>
        <translation>Sensor: temperatura (15067)</translation>
    </message>
    <message>
        <source>ТМС: температура (15068)</source>
        <translation>Sensor: temperatura (15068)</translation>
    </message>
    <message>
        <source>ТМС: давление (15069)</source>
        <translation>Sensor: presión (15069)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15070)</source>
        <translation>Sensor: vel. de vibración (15070)</translation>
    </message>
    <message>
        <source>ТМС: температура (15071)</source>
        <translation>Sensor: temperatura (15071)</translation>
    </message>
    <message>
        <source>ТМС: давление (15072)</source>
        <translation>Sensor: presión (15072)</translation>
    </message>
    <message>
        <source>ТМС: давление (15073)</source>
        <translation>Sensor: presión (15073)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15074)</source>
        <translation>Sensor: acel. de vibración (15074)</translation>
    </message>
    <message>
        <source>ТМС: давление (15075)</source>
        <translation>Sensor: presión (15075)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15076)</source>
        <translation>Sensor: parámetro (15076)</translation>
    </message>
    <message>
        <source>ТМС: расход (15077)</source>
        <translation>Sensor: caudal (15077)</translation>
    </message>
    <message>
        <source>ТМС: время (15078)</source>
        <translation>Sensor: tiempo (15078)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15079)</source>
        <translation>Sensor: parámetro (15079)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15080)</source>
        <translation>Sensor: vel. de vibración (15080)</translation>
    </message>
    <message>
        <source>ТМС: давление (15081)</source>
        <translation>Sensor: presión (15081)</translation>
    </message>
    <message>
        <source>ТМС: давление (15082)</source>
        <translation>Sensor: presión (15082)</translation>
    </message>
    <message>
        <source>ТМС: давление (15083)</source>
        <translation>Sensor: presión (15083)</translation>
    </message>
    <message>
        <source>ТМС: температура (15084)</source>
        <translation>Sensor: temperatura (15084)</translation>
    </message>
    <message>
        <source>ТМС: температура (15086)</source>
        <translation>Sensor: temperatura (15086)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15087)</source>
        <translation>Sensor: resistencia (15087)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15088)</source>
        <translation>Sensor: parámetro (15088)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15089)</source>
        <translation>Sensor: parámetro (15089)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15090)</source>
        <translation>Sensor: acel. de vibración (15090)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15091)</source>
        <translation>Sensor: acel. de vibración (15091)</translation>
    </message>
    <message>
        <source>R изоляции наземного блока</source>
        <translation>R aislamiento (unid. superficie)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15093)</source>
        <translation>Sensor: vel. de vibración (15093)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15094)</source>
        <translation>Sensor: parámetro (15094)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15095)</source>
        <translation>Sensor: parámetro (15095)</translation>
    </message>
    <message>
        <source>Сброс PICv2</source>
        <translation>Reset PICv2</translation>
    </message>
    <message>
        <source>ТМС: параметр (15097)</source>
        <translation>Sensor: parámetro (15097)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15098)</source>
        <translation>Sensor: parámetro (15098)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15099)</source>
        <translation>Sensor: parámetro (15099)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15100)</source>
        <translation>Sensor: resistencia (15100)</translation>
    </message>
    <message>
        <source>ТМС: процент (15102)</source>
        <translation>Sensor: porcentaje (15102)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15103)</source>
        <translation>Sensor: parámetro (15103)</translation>
    </message>
    <message>
        <source>ТМС: температура (15104)</source>
        <translation>Sensor: temperatura (15104)</translation>
    </message>
    <message>
        <source>ТМС: расход (15105)</source>
        <translation>Sensor: caudal (15105)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15106)</source>
        <translation>Sensor: vel. de vibración (15106)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15107)</source>
        <translation>Sensor: parámetro (15107)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15108)</source>
        <translation>Sensor: parámetro (15108)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15109)</source>
        <translation>Sensor: resistencia (15109)</translation>
    </message>
    <message>
        <source>ТМС: расход (15110)</source>
        <translation>Sensor: caudal (15110)</translation>
    </message>
    <message>
        <source>ТМС: время (15111)</source>
        <translation>Sensor: tiempo (15111)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15112)</source>
        <translation>Sensor: parámetro (15112)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15113)</source>
        <translation>Sensor: parámetro (15113)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15114)</source>
        <translation>Sensor: parámetro (15114)</translation>
    </message>
    <message>
        <source>ТМС: давление (15115)</source>
        <translation>Sensor: presión (15115)</translation>
    </message>
    <message>
        <source>ТМС: давление (15116)</source>
        <translation>Sensor: presión (15116)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15117)</source>
        <translation>Sensor: parámetro (15117)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15118)</source>
        <translation>Sensor: acel. de vibración (15118)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15119)</source>
        <translation>Sensor: parámetro (15119)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15120)</source>
        <translation>Sensor: parámetro (15120)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15121)</source>
        <translation>Sensor: acel. de vibración (15121)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15122)</source>
        <translation>Sensor: parámetro (15122)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15123)</source>
        <translation>Sensor: parámetro (15123)</translation>
    </message>
    <message>
        <source>ТМС: расход (15124)</source>
        <translation>Sensor: caudal (15124)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15125)</source>
        <translation>Sensor: resistencia (15125)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15126)</source>
        <translation>Sensor: resistencia (15126)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15127)</source>
        <translation>Sensor: acel. de vibración (15127)</translation>
    </message>
    <message>
        <source>ТМС: время (15129)</source>
        <translation>Sensor: tiempo (15129)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15130)</source>
        <translation>Sensor: acel. de vibración (15130)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15131)</source>
        <translation>Sensor: vel. de vibración (15131)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15132)</source>
        <translation>Sensor: parámetro (15132)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15133)</source>
        <translation>Sensor: parámetro (15133)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15135)</source>
        <translation>Sensor: acel. de vibración (15135)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15136)</source>
        <translation>Sensor: parámetro (15136)</translation>
    </message>
    <message>
        <source>Тайм-аут связи с ТМС</source>
        <translation>Timeout de enlace del sensor</translation>
    </message>
    <message>
        <source>СЭ: параметр (20001)</source>
        <translation>Medidor: parámetro (20001)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20002)</source>
        <translation>Medidor: parámetro (20002)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20003)</source>
        <translation>Medidor: parámetro (20003)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20004)</source>
        <translation>Medidor: parámetro (20004)</translation>
    </message>
    <message>
        <source>СЭ: реакт. энергия (20005)</source>
        <translation>Medidor: energía reactiva (20005)</translation>
    </message>
    <message>
        <source>Акт. энергия</source>
        <translation>Energía activa</translation>
    </message>
    <message>
        <source>СЭ: параметр (20008)</source>
        <translation>Medidor: parámetro (20008)</translation>
    </message>
    <message>
        <source>Реакт. энергия</source>
        <translation>Energía reactiva</translation>
    </message>
    <message>
        <source>СЭ: ток (20010)</source>
        <translation>Medidor: corriente (20010)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20011)</source>
        <translation>Medidor: parámetro (20011)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20012)</source>
        <translation>Medidor: parámetro (20012)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20014)</source>
        <translation>Medidor: parámetro (20014)</translation>
    </message>
    <message>
        <source>СЭ: акт. мощность (20015)</source>
        <translation>Medidor: potencia activa (20015)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20016)</source>
        <translation>Medidor: parámetro (20016)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20017)</source>
        <translation>Medidor: parámetro (20017)</translation>
    </message>
    <message>
        <source>СЭ: реакт. энергия (20018)</source>
        <translation>Medidor: energía reactiva (20018)</translation>
    </message>
    <message>
        <source>СЭ: реакт. мощность (20019)</source>
        <translation>Medidor: potencia reactiva (20019)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20020)</source>
        <translation>Medidor: parámetro (20020)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20021)</source>
        <translation>Medidor: parámetro (20021)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20022)</source>
        <translation>Medidor: parámetro (20022)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20023)</source>
        <translation>Medidor: parámetro (20023)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20024)</source>
        <translation>Medidor: parámetro (20024)</translation>
    </message>
    <message>
        <source>СЭ: ток (20025)</source>
        <translation>Medidor: corriente (20025)</translation>
    </message>
    <message>
        <source>СЭ: полная мощность (20027)</source>
        <translation>Medidor: potencia aparente (20027)</translation>
    </message>
    <message>
        <source>Энергия за сутки</source>
        <translation>Energía de hoy</translation>
    </message>
    <message>
        <source>СЭ: параметр (20029)</source>
        <translation>Medidor: parámetro (20029)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20031)</source>
        <translation>Medidor: parámetro (20031)</translation>
    </message>
    <message>
        <source>Энергия всего</source>
        <translation>Energía total</translation>
    </message>
    <message>
        <source>СЭ: параметр (20033)</source>
        <translation>Medidor: parámetro (20033)</translation>
    </message>
    <message>
        <source>Акт. мощность сети</source>
        <translation>Potencia activa de red</translation>
    </message>
    <message>
        <source>СЭ: акт. мощность (20035)</source>
        <translation>Medidor: potencia activa (20035)</translation>
    </message>
    <message>
        <source>Полная мощность сети</source>
        <translation>Potencia aparente de red</translation>
    </message>
    <message>
        <source>СЭ: ток (20038)</source>
        <translation>Medidor: corriente (20038)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20039)</source>
        <translation>Medidor: parámetro (20039)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20040)</source>
        <translation>Medidor: parámetro (20040)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20041)</source>
        <translation>Medidor: parámetro (20041)</translation>
    </message>
    <message>
        <source>СЭ: реакт. энергия (20043)</source>
        <translation>Medidor: energía reactiva (20043)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20044)</source>
        <translation>Medidor: parámetro (20044)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20045)</source>
        <translation>Medidor: parámetro (20045)</translation>
    </message>
    <message>
        <source>СЭ: реакт. энергия (20046)</source>
        <translation>Medidor: energía reactiva (20046)</translation>
    </message>
    <message>
        <source>СЭ: акт. энергия (20048)</source>
        <translation>Medidor: energía activa (20048)</translation>
    </message>
    <message>
        <source>Коэф. ТТ счётчика</source>
        <translation>Relación TC del medidor</translation>
    </message>
    <message>
        <source>Энергия за прошлый месяц</source>
        <translation>Energía del mes anterior</translation>
    </message>
    <message>
        <source>Энергия за прошлые сутки</source>
        <translation>Energía del día anterior</translation>
    </message>
    <message>
        <source>СЭ: частота (20053)</source>
        <translation>Medidor: frecuencia (20053)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20054)</source>
        <translation>Medidor: parámetro (20054)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20055)</source>
        <translation>Medidor: parámetro (20055)</translation>
    </message>
    <message>
        <source>СЭ: частота (20056)</source>
        <translation>Medidor: frecuencia (20056)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20057)</source>
        <translation>Medidor: parámetro (20057)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20058)</source>
        <translation>Medidor: parámetro (20058)</translation>
    </message>
    <message>
        <source>Отключение питания</source>
        <translation>Corte de alimentación</translation>
    </message>
    <message>
        <source>Превышение питания сети</source>
        <translation>Sobretensión de red</translation>
    </message>
    <message>
        <source>Снижение питания сети</source>
        <translation>Subtensión de red</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов</source>
        <translation>Desequilibrio de corrientes de entrada</translation>
    </message>
    <message>
        <source>Чередование фаз</source>
        <translation>Secuencia de fases</translation>
    </message>
    <message>
        <source>Перегруз двигателя</source>
        <translation>Sobrecarga del motor</translation>
    </message>
    <message>
        <source>Недогруз двигателя</source>
        <translation>Subcarga del motor</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД</source>
        <translation>Desequilibrio de corrientes del motor</translation>
    </message>
    <message>
        <source>Перегрев двигателя</source>
        <translation>Sobrecalentamiento del motor</translation>
    </message>
    <message>
        <source>Пониженное сопротивление изоляции</source>
        <translation>Baja resistencia de aislamiento</translation>
    </message>
    <message>
        <source>Превышение вибрации</source>
        <translation>Vibración excesiva</translation>
    </message>
    <message>
        <source>Ан. вх. 1</source>
        <translation>EA 1</translation>
    </message>
    <message>
        <source>Ан. вх. 2</source>
        <translation>EA 2</translation>
    </message>
    <message>
        <source>Ан. вх. 3</source>
        <translation>EA 3</translation>
    </message>
    <message>
        <source>Ан. вх. 4</source>
        <translation>EA 4</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 1</source>
        <translation>Protección por entrada digital 1</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 2</source>
        <translation>Protección por entrada digital 2</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 3</source>
        <translation>Protección por entrada digital 3</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 4</source>
        <translation>Protección por entrada digital 4</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 7</source>
        <translation>Protección por entrada digital 7</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 8</source>
        <translation>Protección por entrada digital 8</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 9</source>
        <translation>Protección por entrada digital 9</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 10</source>
        <translation>Protección por entrada digital 10</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 13</source>
        <translation>Protección por entrada digital 13</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 14</source>
        <translation>Protección por entrada digital 14</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 15</source>
        <translation>Protección por entrada digital 15</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 16</source>
        <translation>Protección por entrada digital 16</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 17</source>
        <translation>Protección por entrada digital 17</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 18</source>
        <translation>Protección por entrada digital 18</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 19</source>
        <translation>Protección por entrada digital 19</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 20</source>
        <translation>Protección por entrada digital 20</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 21</source>
        <translation>Protección por entrada digital 21</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 22</source>
        <translation>Protección por entrada digital 22</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 23</source>
        <translation>Protección por entrada digital 23</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 24</source>
        <translation>Protección por entrada digital 24</translation>
    </message>
    <message>
        <source>ЧРП</source>
        <translation>VDF</translation>
    </message>
    <message>
        <source>Контроль УКИ</source>
        <translation>Control de aislamiento</translation>
    </message>
    <message>
        <source>Pmax на выкиде насоса</source>
        <translation>Pmax en descarga de la bomba</translation>
    </message>
    <message>
        <source>Идёт: %1</source>
        <translation>En curso: %1</translation>
    </message>
    <message>
        <source>Значение %1 &lt; %2, увеличьте %3</source>
        <translation>Valor %1 &lt; %2, aumente %3</translation>
    </message>
    <message>
        <source>Проверьте: %1</source>
        <translation>Verifique: %1</translation>
    </message>
    <message>
        <source>ТОРМОЖЕНИЕ</source>
        <translation>FRENADO</translation>
    </message>
    <message>
        <source>ЗАПУСК</source>
        <translation>ARRANQUE</translation>
    </message>
    <message>
        <source>РАБОТА</source>
        <translation>MARCHA</translation>
    </message>
    <message>
        <source>ЗАДЕРЖКА СРАБАТЫВАНИЯ</source>
        <translation>RETARDO DE DISPARO</translation>
    </message>
    <message>
        <source>ОЖИДАНИЕ АПВ</source>
        <translation>ESPERA DE REARRANQUE</translation>
    </message>
    <message>
        <source>Блокировка</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>СТОП</source>
        <translation>PARO</translation>
    </message>
    <message>
        <source>Откл</source>
        <translation>Desact.</translation>
    </message>
    <message>
        <source>Блок</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>АПВ</source>
        <translation>Rearranque</translation>
    </message>
    <message>
        <source>Вкл</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Авария</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Однократно</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Постоянно</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Плавный</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Толчковый</source>
        <translation>Impulsos</translation>
    </message>
    <message>
        <source>Раскачкой</source>
        <translation>Oscilación</translation>
    </message>
    <message>
        <source>С синхронизацией</source>
        <translation>Con sincronización</translation>
    </message>
    <message>
        <source>Пропуск F</source>
        <translation>Salto de F</translation>
    </message>
    <message>
        <source>Автоадаптация</source>
        <translation>Autoadaptación</translation>
    </message>
    <message>
        <source>Прямой пуск</source>
        <translation>Arranque directo</translation>
    </message>
    <message>
        <source>&quot;Мягкий&quot; пуск</source>
        <translation>Arranque &quot;suave&quot;</translation>
    </message>
    <message>
        <source>C увел. моментом</source>
        <translation>Par elevado</translation>
    </message>
    <message>
        <source>Спецалгоритмы РН</source>
        <translation>Algoritmos especiales</translation>
    </message>
    <message>
        <source>Неизвестный тип пуска</source>
        <translation>Tipo de arranque desconocido</translation>
    </message>
    <message>
        <source>Асинхронный</source>
        <translation>Asíncrono</translation>
    </message>
    <message>
        <source>Вентильный</source>
        <translation>Imanes permanentes</translation>
    </message>
    <message>
        <source>Неизвестный</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>0 - 10 В</source>
        <translation>0 - 10 V</translation>
    </message>
    <message>
        <source>4 - 20 мА</source>
        <translation>4 - 20 mA</translation>
    </message>
    <message>
        <source>0 - 4 В</source>
        <translation>0 - 4 V</translation>
    </message>
    <message>
        <source>0 - 25 мА</source>
        <translation>0 - 25 mA</translation>
    </message>
    <message>
        <source>Потеряна</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Восстановлена</source>
        <translation>Restablecida</translation>
    </message>
    <message>
        <source>Алюминий</source>
        <translation>Aluminio</translation>
    </message>
    <message>
        <source>Медь</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Инд. сопр. фазы</source>
        <translation>Reactancia inductiva de fase</translation>
    </message>
    <message>
        <source>Инд. по осям</source>
        <translation>Inductancia por ejes</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Inductancia</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Прямое</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Обратное</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>ZCU</source>
        <translation>ZCU</translation>
    </message>
    <message>
        <source>Счётчик</source>
        <translation>Medidor</translation>
    </message>
    <message>
        <source>3000 Об/мин</source>
        <translation>3000 rpm</translation>
    </message>
    <message>
        <source>ВДМ</source>
        <translation>VDM</translation>
    </message>
    <message>
        <source>ВВД</source>
        <translation>VVD</translation>
    </message>
    <message>
        <source>3000 Об/мин 150Гц</source>
        <translation>3000 rpm 150 Hz</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Danfoss</source>
        <translation>Danfoss</translation>
    </message>
    <message>
        <source>Zididu</source>
        <translation>Zididu</translation>
    </message>
    <message>
        <source>СЭТ-4ТМ03</source>
        <translation>SET-4TM03</translation>
    </message>
    <message>
        <source>ABB</source>
        <translation>ABB</translation>
    </message>
    <message>
        <source>ABB A44</source>
        <translation>ABB A44</translation>
    </message>
    <message>
        <source>ГРАН СС-301-5.1</source>
        <translation>GRAN SS-301-5.1</translation>
    </message>
    <message>
        <source>ПСЧ-4ТМ</source>
        <translation>PSCh-4TM</translation>
    </message>
    <message>
        <source>RS-485</source>
        <translation>RS-485</translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>U/f</source>
        <translation>U/f</translation>
    </message>
    <message>
        <source>Векторное</source>
        <translation>Vectorial</translation>
    </message>
    <message>
        <source>Угол</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Мин.ток</source>
        <translation>Corriente mín.</translation>
    </message>
    <message>
        <source>Выбегом</source>
        <translation>Por inercia</translation>
    </message>
    <message>
        <source>ABC</source>
        <translation>ABC</translation>
    </message>
    <message>
        <source>CBA</source>
        <translation>CBA</translation>
    </message>
    <message>
        <source>Линейная</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Квадратичная</source>
        <translation>Cuadrática</translation>
    </message>
    <message>
        <source>Обр. квадр.</source>
        <translation>Cuadrática inv.</translation>
    </message>
    <message>
        <source>По точкам</source>
        <translation>Por puntos</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Регион 3.0</source>
        <translation>Region 3.0</translation>
    </message>
    <message>
        <source>Регион 2000</source>
        <translation>Region 2000</translation>
    </message>
    <message>
        <source>ZUZ-Udedaduzu</source>
        <translation>ZUZ-Udedaduzu</translation>
    </message>
    <message>
        <source>ZODIZA-VE</source>
        <translation>ZODIZA-VE</translation>
    </message>
    <message>
        <source>Zuvuvezidedade</source>
        <translation>Zuvuvezidedade</translation>
    </message>
    <message>
        <source>Zeduzuzovidede</source>
        <translation>Zeduzuzovidede</translation>
    </message>
    <message>
        <source>ZO-VAD</source>
        <translation>ZO-VAD</translation>
    </message>
    <message>
        <source>BP-Iraq</source>
        <translation>BP-Iraq</translation>
    </message>
    <message>
        <source>Zariduv-Uvored</source>
        <translation>Zariduv-Uvored</translation>
    </message>
    <message>
        <source>DNO</source>
        <translation>DNO</translation>
    </message>
    <message>
        <source>Универсал 3</source>
        <translation>Universal 3</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Минус</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Плюс</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Не выбран</source>
        <translation>No seleccionado</translation>
    </message>
    <message>
        <source>Виброскорость</source>
        <translation>Velocidad de vibración</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Ток</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Устьевое давление</source>
        <translation>Presión en cabeza de pozo</translation>
    </message>
    <message>
        <source>Затрубное давление</source>
        <translation>Presión anular</translation>
    </message>
    <message>
        <source>Линейное давление</source>
        <translation>Presión de línea</translation>
    </message>
    <message>
        <source>Замыкание</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Размыкание</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Paro</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Реверс</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Кнопка оператора</source>
        <translation>Botón de operador</translation>
    </message>
    <message>
        <source>Manual/Auto</source>
        <translation>Manual/Auto</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Tемпер. igbt 1</source>
        <translation>Temp. IGBT 1</translation>
    </message>
    <message>
        <source>СУ готова к запуску</source>
        <translation>Listo para arrancar</translation>
    </message>
    <message>
        <source>Удалённое управление</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Ручной/Авто</source>
        <translation>Manual/Auto</translation>
    </message>
    <message>
        <source>Мощность</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Прямая</source>
        <translation>Directa</translation>
    </message>
    <message>
        <source>Обратная</source>
        <translation>Inversa</translation>
    </message>
    <message>
        <source>Поддержание</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Следование</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Автоматический</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>ТМС</source>
        <translation>Sensor de fondo</translation>
    </message>
    <message>
        <source>УКИ</source>
        <translation>MRA</translation>
    </message>
    <message>
        <source>УКИ Velmora</source>
        <translation>MRA Velmora</translation>
    </message>
    <message>
        <source>Фазное</source>
        <translation>De fase</translation>
    </message>
    <message>
        <source>Линейное</source>
        <translation>De línea</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Zazuvivi</source>
        <translation>Zazuvivi</translation>
    </message>
    <message>
        <source>BP</source>
        <translation>BP</translation>
    </message>
    <message>
        <source>Самаранефтегаз</source>
        <translation>Samaraneftegaz</translation>
    </message>
    <message>
        <source>1,0 кГц</source>
        <translation>1,0 kHz</translation>
    </message>
    <message>
        <source>1,5 кГц</source>
        <translation>1,5 kHz</translation>
    </message>
    <message>
        <source>2,0 кГц</source>
        <translation>2,0 kHz</translation>
    </message>
    <message>
        <source>2,5 кГц</source>
        <translation>2,5 kHz</translation>
    </message>
    <message>
        <source>3,0 кГц</source>
        <translation>3,0 kHz</translation>
    </message>
    <message>
        <source>3,5 кГц</source>
        <translation>3,5 kHz</translation>
    </message>
    <message>
        <source>4,0 кГц</source>
        <translation>4,0 kHz</translation>
    </message>
    <message>
        <source>5,0 кГц</source>
        <translation>5,0 kHz</translation>
    </message>
    <message>
        <source>6,0 кГц</source>
        <translation>6,0 kHz</translation>
    </message>
    <message>
        <source>7,0 кГц</source>
        <translation>7,0 kHz</translation>
    </message>
    <message>
        <source>8,0 кГц</source>
        <translation>8,0 kHz</translation>
    </message>
    <message>
        <source>9,0 кГц</source>
        <translation>9,0 kHz</translation>
    </message>
    <message>
        <source>12,0 кГц</source>
        <translation>12,0 kHz</translation>
    </message>
    <message>
        <source>14,0 кГц</source>
        <translation>14,0 kHz</translation>
    </message>
    <message>
        <source>16,0 кГц</source>
        <translation>16,0 kHz</translation>
    </message>
    <message>
        <source>Отображение запроса</source>
        <translation>Mostrar consulta</translation>
    </message>
    <message>
        <source>Копирование архивов</source>
        <translation>Copiar registros</translation>
    </message>
    <message>
        <source>На входе</source>
        <translation>En la entrada</translation>
    </message>
    <message>
        <source>На выходе</source>
        <translation>En la salida</translation>
    </message>
    <message>
        <source>Откл. пит.</source>
        <translation>Corte de alim.</translation>
    </message>
    <message>
        <source>Карусель</source>
        <translation>Carrusel</translation>
    </message>
    <message>
        <source>Основное</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Единственное</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>Суммарная</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Раздельная</source>
        <translation>Separada</translation>
    </message>
    <message>
        <source>Основной</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Резервный</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Can</source>
        <translation>Can</translation>
    </message>
    <message>
        <source>Pmin</source>
        <translation>Pmin</translation>
    </message>
    <message>
        <source>Pmax критическое</source>
        <translation>Pmax crítica</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Коэффициент</source>
        <translation>Coeficiente</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stop</translation>
    </message>
    <message>
        <source>Только все</source>
        <translation>Solo todos</translation>
    </message>
    <message>
        <source>До последнего</source>
        <translation>Hasta el último</translation>
    </message>
    <message>
        <source>Критический</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Алмаз</source>
        <translation>Almaz</translation>
    </message>
    <message>
        <source>Борец СПТ</source>
        <translation>Borets SPT</translation>
    </message>
    <message>
        <source>Электон ТМСН</source>
        <translation>Electon TMSN</translation>
    </message>
    <message>
        <source>ИРЗ</source>
        <translation>IRZ</translation>
    </message>
    <message>
        <source>Орион</source>
        <translation>Orion</translation>
    </message>
    <message>
        <source>PICv2</source>
        <translation>PICv2</translation>
    </message>
    <message>
        <source>Скад</source>
        <translation>Skad</translation>
    </message>
    <message>
        <source>Скан</source>
        <translation>Skan</translation>
    </message>
    <message>
        <source>Триол</source>
        <translation>Triol</translation>
    </message>
    <message>
        <source>Zenith</source>
        <translation>Zenith</translation>
    </message>
    <message>
        <source>СНГ</source>
        <translation>SNG</translation>
    </message>
    <message>
        <source>РН-Transfer</source>
        <translation>RN-Transfer</translation>
    </message>
    <message>
        <source>ЛУКОЙЛ</source>
        <translation>LUKOIL</translation>
    </message>
    <message>
        <source>Baker Huges</source>
        <translation>Baker Huges</translation>
    </message>
    <message>
        <source>SPY PRO 11</source>
        <translation>SPY PRO 11</translation>
    </message>
    <message>
        <source>GRS</source>
        <translation>GRS</translation>
    </message>
    <message>
        <source>Oxford</source>
        <translation>Oxford</translation>
    </message>
    <message>
        <source>Zenith 2.48</source>
        <translation>Zenith 2.48</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>PICv3</source>
        <translation>PICv3</translation>
    </message>
    <message>
        <source>Оператор</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Телеуправление</source>
        <translation>Telemando</translation>
    </message>
    <message>
        <source>По программе</source>
        <translation>Por programa</translation>
    </message>
    <message>
        <source>Цифр. вх. 1</source>
        <translation>ED 1</translation>
    </message>
    <message>
        <source>Цифр. вх. 2</source>
        <translation>ED 2</translation>
    </message>
    <message>
        <source>Цифр. вх. 3</source>
        <translation>ED 3</translation>
    </message>
    <message>
        <source>Цифр. вх. 4</source>
        <translation>ED 4</translation>
    </message>
    <message>
        <source>Цифр. вх. 7</source>
        <translation>ED 7</translation>
    </message>
    <message>
        <source>Цифр. вх. 8</source>
        <translation>ED 8</translation>
    </message>
    <message>
        <source>Цифр. вх. 9</source>
        <translation>ED 9</translation>
    </message>
    <message>
        <source>Цифр. вх. 10</source>
        <translation>ED 10</translation>
    </message>
    <message>
        <source>Pmin на приёме насоса</source>
        <translation>Pmin en admisión de la bomba</translation>
    </message>
    <message>
        <source>Снижение давления</source>
        <translation>Caída de presión</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Мин.</source>
        <translation>EA 1 Mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Макс.</source>
        <translation>EA 1 Máx.</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Мин.</source>
        <translation>EA 2 Mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Макс.</source>
        <translation>EA 2 Máx.</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Мин.</source>
        <translation>EA 3 Mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Мин.</source>
        <translation>EA 4 Mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Макс.</source>
        <translation>EA 3 Máx.</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Макс.</source>
        <translation>EA 4 Máx.</translation>
    </message>
    <message>
        <source>АПВ по защите</source>
        <translation>Rearranque tras protección</translation>
    </message>
    <message>
        <source>Взлом СУ</source>
        <translation>Intrusión en el armario</translation>
    </message>
    <message>
        <source>Контактный манометр</source>
        <translation>Presostato</translation>
    </message>
    <message>
        <source>ЧРП. Нет связи</source>
        <translation>VDF. Sin comunicación</translation>
    </message>
    <message>
        <source>ЧРП. Ошибка управления</source>
        <translation>VDF. Error de control</translation>
    </message>
    <message>
        <source>Pmax критическое на приёме насоса</source>
        <translation>Pmax crítica en admisión de la bomba</translation>
    </message>
    <message>
        <source>Сигнал цифр.вх.</source>
        <translation>Señal ED #</translation>
    </message>
    <message>
        <source>Защита цифр.вх.</source>
        <translation>Protección ED #</translation>
    </message>
    <message>
        <source>Авария реле контроля фаз</source>
        <translation>Alarma del relé de control de fases</translation>
    </message>
    <message>
        <source>Разрешение на запуск</source>
        <translation>Permiso de arranque</translation>
    </message>
    <message>
        <source>Аварийное отключение</source>
        <translation>Paro de emergencia</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Перегрузка по току</source>
        <translation>Sobrecorriente</translation>
    </message>
    <message>
        <source>Перегрузка инвертора</source>
        <translation>Sobrecarga del inversor</translation>
    </message>
    <message>
        <source>Токоограничение</source>
        <translation>Limitación de corriente</translation>
    </message>
    <message>
        <source>Ограничение напряжения</source>
        <translation>Limitación de tensión</translation>
    </message>
    <message>
        <source>Перегрузка двигателя</source>
        <translation>Sobrecarga del motor</translation>
    </message>
    <message>
        <source>Низкое напряжение шины</source>
        <translation>Subtensión del bus CC</translation>
    </message>
    <message>
        <source>Высокое напряжение шины</source>
        <translation>Sobretensión del bus CC</translation>
    </message>
    <message>
        <source>Обрыв выходной фазы</source>
        <translation>Pérdida de fase de salida</translation>
    </message>
    <message>
        <source>Замыкание на землю</source>
        <translation>Falla a tierra</translation>
    </message>
    <message>
        <source>Ошибка датчика тока</source>
        <translation>Error del sensor de corriente</translation>
    </message>
    <message>
        <source>Перегрев платы управления</source>
        <translation>Sobrecalentamiento de la tarjeta de control</translation>
    </message>
    <message>
        <source>Обрыв фазы питания</source>
        <translation>Pérdida de fase de red</translation>
    </message>
    <message>
        <source>Нет связи с платой управления</source>
        <translation>Sin comunicación con la tarjeta de control</translation>
    </message>
    <message>
        <source>Ошибка параметров ЧРП</source>
        <translation>Error de parámetros del VDF</translation>
    </message>
    <message>
        <source>Авария IGBT фазы U</source>
        <translation>Falla IGBT fase U</translation>
    </message>
    <message>
        <source>Авария IGBT фазы V</source>
        <translation>Falla IGBT fase V</translation>
    </message>
    <message>
        <source>Авария IGBT фазы W</source>
        <translation>Falla IGBT fase W</translation>
    </message>
    <message>
        <source>Ошибка заряда шины</source>
        <translation>Error de carga del bus CC</translation>
    </message>
    <message>
        <source>Авария вентилятора</source>
        <translation>Falla del ventilador</translation>
    </message>
    <message>
        <source>Ошибка памяти EEPROM</source>
        <translation>Error de EEPROM</translation>
    </message>
    <message>
        <source>Ошибка по КЗ на инверторе</source>
        <translation>Cortocircuito en el inversor</translation>
    </message>
    <message>
        <source>Ошибка датчика температуры</source>
        <translation>Error del sensor de temperatura</translation>
    </message>
    <message>
        <source>Низкая температура радиатора</source>
        <translation>Baja temperatura del disipador</translation>
    </message>
    <message>
        <source>Дисбаланс выходных токов</source>
        <translation>Desequilibrio de corrientes de salida</translation>
    </message>
    <message>
        <source>Ошибка тормозного ключа</source>
        <translation>Error del chopper de frenado</translation>
    </message>
    <message>
        <source>Превышение частоты</source>
        <translation>Sobrefrecuencia</translation>
    </message>
    <message>
        <source>Ошибка автонастройки</source>
        <translation>Error de autoajuste</translation>
    </message>
    <message>
        <source>Рассинхронизация двигателя</source>
        <translation>Pérdida de sincronismo del motor</translation>
    </message>
    <message>
        <source>Ошибка входного фильтра</source>
        <translation>Error del filtro de entrada</translation>
    </message>
    <message>
        <source>Перегрев входного фильтра</source>
        <translation>Sobrecalentamiento del filtro de entrada</translation>
    </message>
    <message>
        <source>Тестовый режим</source>
        <translation>Modo de prueba</translation>
    </message>
    <message>
        <source>Ошибка синхронизации</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>Низкое напряжение питания</source>
        <translation>Tensión de alimentación baja</translation>
    </message>
    <message>
        <source>Высокое напряжение питания</source>
        <translation>Tensión de alimentación alta</translation>
    </message>
    <message>
        <source>Аварийная кнопка</source>
        <translation>Botón de emergencia</translation>
    </message>
    <message>
        <source>Открыта дверь ЧРП</source>
        <translation>Puerta del VDF abierta</translation>
    </message>
    <message>
        <source>Ошибка внутреннего питания</source>
        <translation>Error de alimentación interna</translation>
    </message>
    <message>
        <source>Проверка тормоза A28</source>
        <translation>Comprobación de freno A28</translation>
    </message>
    <message>
        <source>Перегрев силовой платы A69</source>
        <translation>Sobretemperatura tarjeta de potencia A69</translation>
    </message>
    <message>
        <source>Пробой на землю A14</source>
        <translation>Falla a tierra A14</translation>
    </message>
    <message>
        <source>Перегрев платы управления A65</source>
        <translation>Sobretemperatura tarjeta de control A65</translation>
    </message>
    <message>
        <source>Тайм-аут слова управления A18</source>
        <translation>Tiempo límite de código de control A18</translation>
    </message>
    <message>
        <source>Перегрузка по току A13</source>
        <translation>Sobrecorriente A13</translation>
    </message>
    <message>
        <source>Предел момента A12</source>
        <translation>Límite de par A12</translation>
    </message>
    <message>
        <source>Перегрев термистора двигателя A11</source>
        <translation>Sobretemperatura termistor del motor A11</translation>
    </message>
    <message>
        <source>Тепловая перегрузка двигателя A10</source>
        <translation>Sobrecarga térmica del motor A10</translation>
    </message>
    <message>
        <source>Перегрузка инвертора A9</source>
        <translation>Sobrecarga del inversor A9</translation>
    </message>
    <message>
        <source>Низкое напряжение звена ПТ A8</source>
        <translation>Subtensión del circuito CC A8</translation>
    </message>
    <message>
        <source>Высокое напряжение звена ПТ A7</source>
        <translation>Sobretensión del circuito CC A7</translation>
    </message>
    <message>
        <source>Короткое замыкание A16</source>
        <translation>Cortocircuito A16</translation>
    </message>
    <message>
        <source>Ошибка цепи заряда A33</source>
        <translation>Falla de carga A33</translation>
    </message>
    <message>
        <source>Обрыв фазы питания А4</source>
        <translation>Pérdida de fase de red A4</translation>
    </message>
    <message>
        <source>Ошибка адаптации двигателя A50</source>
        <translation>Falla de adaptación del motor A50</translation>
    </message>
    <message>
        <source>Нет сигнала 4-20 мА A2</source>
        <translation>Sin señal 4-20 mA A2</translation>
    </message>
    <message>
        <source>Внутренняя ошибка A38</source>
        <translation>Falla interna A38</translation>
    </message>
    <message>
        <source>Перегрузка тормоза A26</source>
        <translation>Sobrecarga del freno A26</translation>
    </message>
    <message>
        <source>Обрыв фазы U двигателя A30</source>
        <translation>Pérdida de fase U del motor A30</translation>
    </message>
    <message>
        <source>Обрыв фазы V двигателя A31</source>
        <translation>Pérdida de fase V del motor A31</translation>
    </message>
    <message>
        <source>Обрыв фазы W двигателя A32</source>
        <translation>Pérdida de fase W del motor A32</translation>
    </message>
    <message>
        <source>Ошибка полевой шины A34</source>
        <translation>Falla de bus de campo A34</translation>
    </message>
    <message>
        <source>Низкое напряжение 24 В A47</source>
        <translation>Alimentación 24 V baja A47</translation>
    </message>
    <message>
        <source>Отказ сети A36</source>
        <translation>Fallo de red A36</translation>
    </message>
    <message>
        <source>Низкое напряжение 1,8 В A48</source>
        <translation>Alimentación 1,8 V baja A48</translation>
    </message>
    <message>
        <source>Тормозной резистор A25</source>
        <translation>Resistencia de freno A25</translation>
    </message>
    <message>
        <source>Тормозной ключ A27</source>
        <translation>IGBT de freno A27</translation>
    </message>
    <message>
        <source>Замена опции A67</source>
        <translation>Cambio de opción A67</translation>
    </message>
    <message>
        <source>ЧРП инициализирован A80</source>
        <translation>VDF inicializado A80</translation>
    </message>
    <message>
        <source>Безопасный останов A68</source>
        <translation>Parada segura A68</translation>
    </message>
    <message>
        <source>Низкий ток мех. тормоза A63</source>
        <translation>Corriente baja freno mecánico A63</translation>
    </message>
    <message>
        <source>Сервисная защита</source>
        <translation>Desconexión de servicio</translation>
    </message>
    <message>
        <source>Сухой ход насоса A93</source>
        <translation>Bomba en seco A93</translation>
    </message>
    <message>
        <source>Конец характеристики A94</source>
        <translation>Fin de curva A94</translation>
    </message>
    <message>
        <source>Обрыв ремня A95</source>
        <translation>Correa rota A95</translation>
    </message>
    <message>
        <source>Нет потока A92</source>
        <translation>Sin caudal A92</translation>
    </message>
    <message>
        <source>Ошибка пуска A99</source>
        <translation>Fallo de arranque A99</translation>
    </message>
    <message>
        <source>Предел скорости A49</source>
        <translation>Límite de velocidad A49</translation>
    </message>
    <message>
        <source>Ошибка обратной связи A61</source>
        <translation>Falla de realimentación A61</translation>
    </message>
    <message>
        <source>Ошибка энкодера A90</source>
        <translation>Falla del encoder A90</translation>
    </message>
    <message>
        <source>Перегрев датчика PTC A74</source>
        <translation>Sobretemperatura sensor PTC A74</translation>
    </message>
    <message>
        <source>Внешняя блокировка A60</source>
        <translation>Bloqueo externo A60</translation>
    </message>
    <message>
        <source>Несовместимость оборудования A15</source>
        <translation>Incompatibilidad de hardware A15</translation>
    </message>
    <message>
        <source>Ошибка питания платы A46</source>
        <translation>Falla de alimentación de tarjeta A46</translation>
    </message>
    <message>
        <source>Ошибка безопасного останова A71</source>
        <translation>Falla de parada segura A71</translation>
    </message>
    <message>
        <source>Нет связи с ЧРП</source>
        <translation>Sin comunicación con el VDF</translation>
    </message>
    <message>
        <source>Ошибка ЧРП</source>
        <translation>Error del VDF</translation>
    </message>
    <message>
        <source>Недогруз</source>
        <translation>Subcarga</translation>
    </message>
    <message>
        <source>Перегруз</source>
        <translation>Sobrecarga</translation>
    </message>
    <message>
        <source>Превышение напряжения</source>
        <translation>Sobretensión</translation>
    </message>
    <message>
        <source>Снижение напряжения</source>
        <translation>Subtensión</translation>
    </message>
    <message>
        <source>Обрыв фазы двигателя</source>
        <translation>Pérdida de fase del motor</translation>
    </message>
    <message>
        <source>КЗ на выходе</source>
        <translation>Cortocircuito en la salida</translation>
    </message>
    <message>
        <source>Авария IGBT</source>
        <translation>Falla IGBT</translation>
    </message>
    <message>
        <source>Перенапряжение при торможении</source>
        <translation>Sobretensión en frenado</translation>
    </message>
    <message>
        <source>Снижение частоты</source>
        <translation>Reducción de frecuencia</translation>
    </message>
    <message>
        <source>Ошибка связи</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Открыта дверь</source>
        <translation>Puerta abierta</translation>
    </message>
    <message>
        <source>Перегрузка ЧРП</source>
        <translation>Sobrecarga del VDF</translation>
    </message>
    <message>
        <source>Внешняя авария</source>
        <translation>Alarma externa</translation>
    </message>
    <message>
        <source>Потеря сигнала задания</source>
        <translation>Pérdida de señal de consigna</translation>
    </message>
    <message>
        <source>Ошибка ПИД-регулятора</source>
        <translation>Error del regulador PID</translation>
    </message>
    <message>
        <source>Ошибка платы управления</source>
        <translation>Error de la tarjeta de control</translation>
    </message>
    <message>
        <source>По количеству АПВ</source>
        <translation>Por número de rearranques</translation>
    </message>
    <message>
        <source>Перегрев масла двигателя</source>
        <translation>Sobrecalentamiento del aceite del motor</translation>
    </message>
    <message>
        <source>Низкое давление</source>
        <translation>Presión baja</translation>
    </message>
    <message>
        <source>Высокое давление</source>
        <translation>Presión alta</translation>
    </message>
    <message>
        <source>Ошибка ТМС</source>
        <translation>Error del sensor de fondo</translation>
    </message>
    <message>
        <source>Перегрев трансформатора</source>
        <translation>Sobrecalentamiento del transformador</translation>
    </message>
    <message>
        <source>Ошибка контактора</source>
        <translation>Error del contactor</translation>
    </message>
    <message>
        <source>Ошибка питания 24 В</source>
        <translation>Error de alimentación 24 V</translation>
    </message>
    <message>
        <source>Ошибка питания 15 В</source>
        <translation>Error de alimentación 15 V</translation>
    </message>
    <message>
        <source>Ошибка часов</source>
        <translation>Error del reloj</translation>
    </message>
    <message>
        <source>Ошибка программы ЧРП</source>
        <translation>Error del firmware del VDF</translation>
    </message>
    <message>
        <source>Авария питания вентиляторов</source>
        <translation>Falla de alimentación de ventiladores</translation>
    </message>
    <message>
        <source>Проверка тормоза W28</source>
        <translation>Comprobación de freno W28</translation>
    </message>
    <message>
        <source>Перегрев силовой платы W69</source>
        <translation>Sobretemperatura tarjeta de potencia W69</translation>
    </message>
    <message>
        <source>Пробой на землю W14</source>
        <translation>Falla a tierra W14</translation>
    </message>
    <message>
        <source>Перегрев платы управления W65</source>
        <translation>Sobretemperatura tarjeta de control W65</translation>
    </message>
    <message>
        <source>Тайм-аут слова управления W18</source>
        <translation>Tiempo límite de código de control W18</translation>
    </message>
    <message>
        <source>Перегрузка по току W13</source>
        <translation>Sobrecorriente W13</translation>
    </message>
    <message>
        <source>Предел момента W12</source>
        <translation>Límite de par W12</translation>
    </message>
    <message>
        <source>Перегрев термистора двигателя W11</source>
        <translation>Sobretemperatura termistor del motor W11</translation>
    </message>
    <message>
        <source>Тепловая перегрузка двигателя W10</source>
        <translation>Sobrecarga térmica del motor W10</translation>
    </message>
    <message>
        <source>Перегрузка инвертора W9</source>
        <translation>Sobrecarga del inversor W9</translation>
    </message>
    <message>
        <source>Низкое напряжение звена ПТ W8</source>
        <translation>Subtensión del circuito CC W8</translation>
    </message>
    <message>
        <source>Высокое напряжение звена ПТ W7</source>
        <translation>Sobretensión del circuito CC W7</translation>
    </message>
    <message>
        <source>Пониженное напряжение звена ПТ W6</source>
        <translation>Tensión CC baja W6</translation>
    </message>
    <message>
        <source>Повышенное напряжение звена ПТ W5</source>
        <translation>Tensión CC alta W5</translation>
    </message>
    <message>
        <source>Обрыв фазы питания W4</source>
        <translation>Pérdida de fase de red W4</translation>
    </message>
    <message>
        <source>Нет двигателя W3</source>
        <translation>Sin motor W3</translation>
    </message>
    <message>
        <source>Нет сигнала 4-20 мА W2</source>
        <translation>Sin señal 4-20 mA W2</translation>
    </message>
    <message>
        <source>Низкое напряжение 10 В W1</source>
        <translation>Alimentación 10 V baja W1</translation>
    </message>
    <message>
        <source>Предел мощности торможения W26</source>
        <translation>Límite de potencia de frenado W26</translation>
    </message>
    <message>
        <source>КЗ тормозного резистора W25</source>
        <translation>Cortocircuito resistencia de freno W25</translation>
    </message>
    <message>
        <source>Тормозной ключ W27</source>
        <translation>IGBT de freno W27</translation>
    </message>
    <message>
        <source>Предел скорости W49</source>
        <translation>Límite de velocidad W49</translation>
    </message>
    <message>
        <source>Ошибка полевой шины W34</source>
        <translation>Falla de bus de campo W34</translation>
    </message>
    <message>
        <source>Низкое напряжение 24 В W47</source>
        <translation>Alimentación 24 V baja W47</translation>
    </message>
    <message>
        <source>Отказ сети W36</source>
        <translation>Fallo de red W36</translation>
    </message>
    <message>
        <source>Предел тока W59</source>
        <translation>Límite de corriente W59</translation>
    </message>
    <message>
        <source>Низкая температура W66</source>
        <translation>Temperatura baja W66</translation>
    </message>
    <message>
        <source>Предел напряжения W64</source>
        <translation>Límite de tensión W64</translation>
    </message>
    <message>
        <source>Потеря энкодера W90</source>
        <translation>Pérdida del encoder W90</translation>
    </message>
    <message>
        <source>Предел выходной частоты W62</source>
        <translation>Límite de frecuencia de salida W62</translation>
    </message>
    <message>
        <source>Ошибка обратной связи W61</source>
        <translation>Falla de realimentación W61</translation>
    </message>
    <message>
        <source>Расширенное слово состояния</source>
        <translation>Código de estado ampliado</translation>
    </message>
    <message>
        <source>Не подключен USB накопитель!</source>
        <translation>¡Memoria USB no conectada!</translation>
    </message>
    <message>
        <source>Ошибка записи файла!</source>
        <translation>¡Error de escritura de archivo!</translation>
    </message>
    <message>
        <source>Ошибка закрытия файла!</source>
        <translation>¡Error al cerrar el archivo!</translation>
    </message>
    <message>
        <source>Ошибка создания каталога!</source>
        <translation>¡Error al crear el directorio!</translation>
    </message>
    <message>
        <source>Ошибка открытия файла!</source>
        <translation>¡Error al abrir el archivo!</translation>
    </message>
    <message>
        <source>Ошибка открытия каталога!</source>
        <translation>¡Error al abrir el directorio!</translation>
    </message>
    <message>
        <source>Файл прошивки не найден!</source>
        <translation>¡Archivo de firmware no encontrado!</translation>
    </message>
    <message>
        <source>Ошибка CRC файла прошивки!</source>
        <translation>¡Error de CRC del archivo de firmware!</translation>
    </message>
    <message>
        <source>Ошибка в заголовке файла прошивки!</source>
        <translation>¡Error en la cabecera del archivo de firmware!</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла прошивки GUI!</source>
        <translation>¡Error al guardar el firmware de GUI!</translation>
    </message>
    <message>
        <source>Тайм-аут сохранения файла прошивки GUI!</source>
        <translation>¡Tiempo agotado al guardar el firmware de GUI!</translation>
    </message>
    <message>
        <source>Ошибка инициализации архиватора MiniLZO!</source>
        <translation>¡Error de inicialización del compresor MiniLZO!</translation>
    </message>
    <message>
        <source>Ошибка архиватора MiniLZO!</source>
        <translation>¡Error del compresor MiniLZO!</translation>
    </message>
    <message>
        <source>Ошибка конфигурирования ЧРП!</source>
        <translation>¡Error de configuración del VDF!</translation>
    </message>
    <message>
        <source>Отпайка ТМПН ниже рекомендуемой!
Проверьте настройки ТМПН</source>
        <translation>¡Toma del transformador inferior a la recomendada!
Verifique los ajustes del transformador</translation>
    </message>
    <message>
        <source>Файл конфигурации не найден</source>
        <translation>Archivo de configuración no encontrado</translation>
    </message>
    <message>
        <source>Найдено несколько файлов конфигурации!
Оставьте на накопителе один файл</source>
        <translation>¡Varios archivos de configuración!
Deje un solo archivo en la memoria</translation>
    </message>
    <message>
        <source>Файл конфигурации не подходит к СУ!
Проверьте тип СУ и ЧРП</source>
        <translation>¡El archivo de configuración no corresponde a la estación!
Verifique el tipo de estación y de VDF</translation>
    </message>
    <message>
        <source>Ошибка CRC файла конфигурации</source>
        <translation>Error de CRC del archivo de configuración</translation>
    </message>
    <message>
        <source>Ошибка сжатия архива</source>
        <translation>Error de compresión del registro</translation>
    </message>
    <message>
        <source>Рекомендуемая отпайка ТМПН выше текущей!
Проверьте настройки ТМПН</source>
        <translation>¡La toma recomendada del transformador es mayor!
Verifique los ajustes del transformador</translation>
    </message>
    <message>
        <source>Рекомендуемая отпайка ТМПН ниже текущей!
Проверьте настройки ТМПН</source>
        <translation>¡La toma recomendada del transformador es menor!
Verifique los ajustes del transformador</translation>
    </message>
    <message>
        <source>Частота пуска ограничена!
Проверьте уставку частоты пуска</source>
        <translation>¡Frecuencia de arranque limitada!
Verifique la consigna de frecuencia de arranque</translation>
    </message>
    <message>
        <source>Частота пуска выше максимальной!
Уменьшите частоту пуска</source>
        <translation>¡Frecuencia de arranque superior a la máxima!
Reduzca la frecuencia de arranque</translation>
    </message>
    <message>
        <source>Проведите автонастройку</source>
        <translation>Realice el autoajuste</translation>
    </message>
    <message>
        <source>Разомкните автоматический выключатель!
Затем повторите команду</source>
        <translation>¡Abra el interruptor automático!
Luego repita el comando</translation>
    </message>
    <message>
        <source>Автоматический выключатель не разомкнут!
Команда отменена</source>
        <translation>¡Interruptor automático no abierto!
Comando cancelado</translation>
    </message>
    <message>
        <source>Файл прошивки ЧРП не найден!</source>
        <translation>¡Archivo de firmware del VDF no encontrado!</translation>
    </message>
    <message>
        <source>Ошибка передачи файла прошивки ЧРП!</source>
        <translation>¡Error de transferencia del firmware del VDF!</translation>
    </message>
    <message>
        <source>Ошибка передачи размера прошивки ЧРП!</source>
        <translation>¡Error de transferencia del tamaño del firmware del VDF!</translation>
    </message>
    <message>
        <source>Ошибка записи прошивки ЧРП во Flash!</source>
        <translation>¡Error de escritura del firmware del VDF en Flash!</translation>
    </message>
    <message>
        <source>Ошибка перезагрузки ЧРП!</source>
        <translation>¡Error de reinicio del VDF!</translation>
    </message>
    <message>
        <source>Ошибка запуска обновления ЧРП!</source>
        <translation>¡Error al iniciar la actualización del VDF!</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Не выбран тип ЧРП</source>
        <translation>Tipo de VDF no seleccionado</translation>
    </message>
    <message>
        <source>ДВИГ</source>
        <translation>MOTOR</translation>
    </message>
    <message>
        <source>ВХОД</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>ТМПН</source>
        <translation>TRAFO</translation>
    </message>
    <message>
        <source>СУ</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>Пуск запрещён</source>
        <translation>Arranque prohibido</translation>
    </message>
    <message>
        <source>Сработала защита</source>
        <translation>Protección activada</translation>
    </message>
    <message>
        <source>Сигнал на </source>
        <translation>Señal en </translation>
    </message>
    <message>
        <source>Сработала защита: По мин.сигналу аналогового входа 1</source>
        <translation>Protección activada: señal mín. EA 1</translation>
    </message>
    <message>
        <source>Сработала защита: По мин.сигналу аналогового входа 2</source>
        <translation>Protección activada: señal mín. EA 2</translation>
    </message>
    <message>
        <source>Сработала защита: По мин.сигналу аналогового входа 3</source>
        <translation>Protección activada: señal mín. EA 3</translation>
    </message>
    <message>
        <source>Сработала защита: По мин.сигналу аналогового входа 4</source>
        <translation>Protección activada: señal mín. EA 4</translation>
    </message>
    <message>
        <source>Сработала защита: По макc.сигналу аналогового входа 1</source>
        <translation>Protección activada: señal máx. EA 1</translation>
    </message>
    <message>
        <source>Сработала защита: По макc.сигналу аналогового входа 2</source>
        <translation>Protección activada: señal máx. EA 2</translation>
    </message>
    <message>
        <source>Сработала защита: По макc.сигналу аналогового входа 3</source>
        <translation>Protección activada: señal máx. EA 3</translation>
    </message>
    <message>
        <source>Сработала защита: По макc.сигналу аналогового входа 4</source>
        <translation>Protección activada: señal máx. EA 4</translation>
    </message>
    <message>
        <source>Сработала защита: Превышение числа пусков</source>
        <translation>Protección activada: Exceso de arranques</translation>
    </message>
    <message>
        <source>Сработала защита: Чередование фаз</source>
        <translation>Protección activada: Secuencia de fases</translation>
    </message>
    <message>
        <source>Подключение ТМС</source>
        <translation>Sensor de fondo conectado</translation>
    </message>
    <message>
        <source>Подключение ЧРП</source>
        <translation>VDF conectado</translation>
    </message>
    <message>
        <source>Подключение СЭ</source>
        <translation>Contador conectado</translation>
    </message>
    <message>
        <source>Автоадаптация к ТМПН векторного управления успешно завершена. Подобранное сопротивление</source>
        <translation>Autoadaptación al transformador completada. Resistencia hallada</translation>
    </message>
    <message>
        <source>Толчковый. Ошибка задания параметра</source>
        <translation>Arranque por impulsos. Error de parámetro</translation>
    </message>
    <message>
        <source>Сохранение уставок в профиль</source>
        <translation>Ajustes guardados en perfil</translation>
    </message>
    <message>
        <source>Загрузка уставок из профиля</source>
        <translation>Ajustes cargados del perfil</translation>
    </message>
    <message>
        <source>Zazuvivi. Прервано</source>
        <translation>Zazuvivi. Interrumpido</translation>
    </message>
    <message>
        <source>Сработала защита: ЧРП</source>
        <translation>Protección activada: VDF</translation>
    </message>
    <message>
        <source>Предупреждение: ЧРП</source>
        <translation>Aviso: VDF</translation>
    </message>
    <message>
        <source>ИзмПарам</source>
        <translation>Camb.Param</translation>
    </message>
    <message>
        <source>Реж.раб.</source>
        <translation>Modo op.</translation>
    </message>
    <message>
        <source>Повышенное напряжение</source>
        <translation>Sobretensión</translation>
    </message>
    <message>
        <source>Повышенное напряжение Задержка активации</source>
        <translation>Sobretensión Retardo de activación</translation>
    </message>
    <message>
        <source>Повышенное напряжение Задержка срабатывания</source>
        <translation>Sobretensión Retardo de disparo</translation>
    </message>
    <message>
        <source>Повышенное напряжение Задержка АПВ</source>
        <translation>Sobretensión Retardo de rearranque</translation>
    </message>
    <message>
        <source>Повышенное напряжение Количество АПВ</source>
        <translation>Sobretensión Número de rearranques</translation>
    </message>
    <message>
        <source>Повышенное напряжение Сброс АПВ</source>
        <translation>Sobretensión Reposición de rearranques</translation>
    </message>
    <message>
        <source>Повышенное напряжение Уставка останова</source>
        <translation>Sobretensión Consigna de disparo</translation>
    </message>
    <message>
        <source>Пониженное напряжение Задержка активации</source>
        <translation>Subtensión Retardo de activación</translation>
    </message>
    <message>
        <source>Пониженное напряжение Задержка срабатывания</source>
        <translation>Subtensión Retardo de disparo</translation>
    </message>
    <message>
        <source>Пониженное напряжение Задержка АПВ</source>
        <translation>Subtensión Retardo de rearranque</translation>
    </message>
    <message>
        <source>Пониженное напряжение Количество АПВ</source>
        <translation>Subtensión Número de rearranques</translation>
    </message>
    <message>
        <source>Пониженное напряжение Сброс АПВ</source>
        <translation>Subtensión Reposición de rearranques</translation>
    </message>
    <message>
        <source>Пониженное напряжение Уставка останова</source>
        <translation>Subtensión Consigna de disparo</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Задержка активации</source>
        <translation>Desbalance de tensión Retardo de activación</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Задержка срабатывания</source>
        <translation>Desbalance de tensión Retardo de disparo</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Задержка АПВ</source>
        <translation>Desbalance de tensión Retardo de rearranque</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Количество АПВ</source>
        <translation>Desbalance de tensión Número de rearranques</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Сброс АПВ</source>
        <translation>Desbalance de tensión Reposición de rearranques</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Уставка останова</source>
        <translation>Desbalance de tensión Consigna de disparo</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Задержка активации</source>
        <translation>Desbalance de corrientes de entrada Retardo de activación</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Время</source>
        <translation>Desbalance de corrientes de entrada Tiempo</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Задержка АПВ</source>
        <translation>Desbalance de corrientes de entrada Retardo de rearranque</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Количество АПВ</source>
        <translation>Desbalance de corrientes de entrada Número de rearranques</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Сброс АПВ</source>
        <translation>Desbalance de corrientes de entrada Reposición de rearranques</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Уставка останова</source>
        <translation>Desbalance de corrientes de entrada Consigna de disparo</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Гистерезис</source>
        <translation>Desbalance de corrientes de entrada Histéresis</translation>
    </message>
    <message>
        <source>Перегруз двигателя Задержка активации</source>
        <translation>Sobrecarga del motor Retardo de activación</translation>
    </message>
    <message>
        <source>Перегруз двигателя Задержка срабатывания</source>
        <translation>Sobrecarga del motor Retardo de disparo</translation>
    </message>
    <message>
        <source>Перегруз двигателя Задержка АПВ</source>
        <translation>Sobrecarga del motor Retardo de rearranque</translation>
    </message>
    <message>
        <source>Перегруз двигателя Количество АПВ</source>
        <translation>Sobrecarga del motor Número de rearranques</translation>
    </message>
    <message>
        <source>Перегруз двигателя Сброс АПВ</source>
        <translation>Sobrecarga del motor Reposición de rearranques</translation>
    </message>
    <message>
        <source>Перегруз двигателя Уставка останова</source>
        <translation>Sobrecarga del motor Consigna de disparo</translation>
    </message>
    <message>
        <source>Недогруз двигателя Задержка активации</source>
        <translation>Subcarga del motor Retardo de activación</translation>
    </message>
    <message>
        <source>Недогруз двигателя Задержка срабатывания</source>
        <translation>Subcarga del motor Retardo de disparo</translation>
    </message>
    <message>
        <source>Недогруз двигателя Задержка АПВ</source>
        <translation>Subcarga del motor Retardo de rearranque</translation>
    </message>
    <message>
        <source>Недогруз двигателя Количество АПВ</source>
        <translation>Subcarga del motor Número de rearranques</translation>
    </message>
    <message>
        <source>Недогруз двигателя Сброс АПВ</source>
        <translation>Subcarga del motor Reposición de rearranques</translation>
    </message>
    <message>
        <source>Недогруз двигателя Уставка останова</source>
        <translation>Subcarga del motor Consigna de disparo</translation>
    </message>
    <message>
        <source>Предел тока двигателя Уставка останова</source>
        <translation>Límite de corriente del motor Consigna de disparo</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Задержка активации</source>
        <translation>Desbalance de corrientes del motor Retardo de activación</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Задержка срабатывания</source>
        <translation>Desbalance de corrientes del motor Retardo de disparo</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Задержка АПВ</source>
        <translation>Desbalance de corrientes del motor Retardo de rearranque</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Количество АПВ</source>
        <translation>Desbalance de corrientes del motor Número de rearranques</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Сброс АПВ</source>
        <translation>Desbalance de corrientes del motor Reposición de rearranques</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Уставка останова</source>
        <translation>Desbalance de corrientes del motor Consigna de disparo</translation>
    </message>
    <message>
        <source>Турбинное вращение Уставка останова</source>
        <translation>Giro inverso Consigna de disparo</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Задержка активации</source>
        <translation>Desincronización del MIP Retardo de activación</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Задержка срабатывания</source>
        <translation>Desincronización del MIP Retardo de disparo</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Задержка АПВ</source>
        <translation>Desincronización del MIP Retardo de rearranque</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Количество АПВ</source>
        <translation>Desincronización del MIP Número de rearranques</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Сброс АПВ</source>
        <translation>Desincronización del MIP Reposición de rearranques</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Уставка останова</source>
        <translation>Desincronización del MIP Consigna de disparo</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Время обнаружения</source>
        <translation>Desincronización del MIP Tiempo de detección</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Задержка активации</source>
        <translation>Presión de admisión de la bomba Retardo de activación</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Задержка срабатывания</source>
        <translation>Presión de admisión de la bomba Retardo de disparo</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Задержка АПВ</source>
        <translation>Presión de admisión de la bomba Retardo de rearranque</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Количество АПВ</source>
        <translation>Presión de admisión de la bomba Número de rearranques</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Сброс АПВ</source>
        <translation>Presión de admisión de la bomba Reposición de rearranques</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Уставка останова</source>
        <translation>Presión de admisión de la bomba Consigna de disparo</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Уставка АПВ</source>
        <translation>Presión de admisión de la bomba Consigna de rearranque</translation>
    </message>
    <message>
        <source>Температура двигателя Задержка активации</source>
        <translation>Temperatura del motor Retardo de activación</translation>
    </message>
    <message>
        <source>Температура двигателя Задержка срабатывания</source>
        <translation>Temperatura del motor Retardo de disparo</translation>
    </message>
    <message>
        <source>Температура двигателя Задержка АПВ</source>
        <translation>Temperatura del motor Retardo de rearranque</translation>
    </message>
    <message>
        <source>Температура двигателя Количество АПВ</source>
        <translation>Temperatura del motor Número de rearranques</translation>
    </message>
    <message>
        <source>Температура двигателя Сброс АПВ</source>
        <translation>Temperatura del motor Reposición de rearranques</translation>
    </message>
    <message>
        <source>Температура двигателя Уставка останова</source>
        <translation>Temperatura del motor Consigna de disparo</translation>
    </message>
    <message>
        <source>Температура двигателя Уставка АПВ</source>
        <translation>Temperatura del motor Consigna de rearranque</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Уставка останова</source>
        <translation>Resistencia de aislamiento Consigna de disparo</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Источник измерения</source>
        <translation>Resistencia de aislamiento Fuente de medición</translation>
    </message>
    <message>
        <source>Вибрация двигателя Задержка активации</source>
        <translation>Vibración del motor Retardo de activación</translation>
    </message>
    <message>
        <source>Вибрация двигателя Задержка срабатывания</source>
        <translation>Vibración del motor Retardo de disparo</translation>
    </message>
    <message>
        <source>Вибрация двигателя Задержка АПВ</source>
        <translation>Vibración del motor Retardo de rearranque</translation>
    </message>
    <message>
        <source>Вибрация двигателя Количество АПВ</source>
        <translation>Vibración del motor Número de rearranques</translation>
    </message>
    <message>
        <source>Вибрация двигателя Сброс АПВ</source>
        <translation>Vibración del motor Reposición de rearranques</translation>
    </message>
    <message>
        <source>Вибрация двигателя Уставка останова</source>
        <translation>Vibración del motor Consigna de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Задержка активации</source>
        <translation>EA 1 Retardo de activación</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Задержка срабатывания</source>
        <translation>EA 1 Retardo de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Задержка АПВ</source>
        <translation>EA 1 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Количество АПВ</source>
        <translation>EA 1 Número de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Сброс АПВ</source>
        <translation>EA 1 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Уставка мин.</source>
        <translation>EA 1 Consigna mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Действие</source>
        <translation>EA 1 Acción</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Задержка активации</source>
        <translation>EA 2 Retardo de activación</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Задержка срабатывания</source>
        <translation>EA 2 Retardo de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Задержка АПВ</source>
        <translation>EA 2 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Количество АПВ</source>
        <translation>EA 2 Número de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Сброс АПВ</source>
        <translation>EA 2 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Уставка мин.</source>
        <translation>EA 2 Consigna mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Действие</source>
        <translation>EA 2 Acción</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Задержка активации</source>
        <translation>EA 3 Retardo de activación</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Задержка срабатывания</source>
        <translation>EA 3 Retardo de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Задержка АПВ</source>
        <translation>EA 3 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Количество АПВ</source>
        <translation>EA 3 Número de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Сброс АПВ</source>
        <translation>EA 3 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Уставка мин.</source>
        <translation>EA 3 Consigna mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Действие</source>
        <translation>EA 3 Acción</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Задержка активации</source>
        <translation>EA 4 Retardo de activación</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Задержка срабатывания</source>
        <translation>EA 4 Retardo de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Задержка АПВ</source>
        <translation>EA 4 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Количество АПВ</source>
        <translation>EA 4 Número de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Сброс АПВ</source>
        <translation>EA 4 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Уставка мин.</source>
        <translation>EA 4 Consigna mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Действие</source>
        <translation>EA 4 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Задержка активации</source>
        <translation>ED 1 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Задержка срабатывания</source>
        <translation>ED 1 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Задержка АПВ</source>
        <translation>ED 1 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Количество АПВ</source>
        <translation>ED 1 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Сброс АПВ</source>
        <translation>ED 1 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Задержка активации</source>
        <translation>ED 2 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Задержка срабатывания</source>
        <translation>ED 2 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Задержка АПВ</source>
        <translation>ED 2 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Количество АПВ</source>
        <translation>ED 2 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Сброс АПВ</source>
        <translation>ED 2 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Задержка активации</source>
        <translation>ED 3 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Задержка срабатывания</source>
        <translation>ED 3 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Задержка АПВ</source>
        <translation>ED 3 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Количество АПВ</source>
        <translation>ED 3 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Сброс АПВ</source>
        <translation>ED 3 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Задержка активации</source>
        <translation>ED 4 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Задержка срабатывания</source>
        <translation>ED 4 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Задержка АПВ</source>
        <translation>ED 4 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Количество АПВ</source>
        <translation>ED 4 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Сброс АПВ</source>
        <translation>ED 4 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Превышение числа пусков Количество пусков</source>
        <translation>Exceso de arranques Número de arranques</translation>
    </message>
    <message>
        <source>Превышение числа пусков Период подсчёта</source>
        <translation>Exceso de arranques Período de conteo</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Задержка активации</source>
        <translation>Protecciones hardware del VDF Retardo de activación</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Задержка срабатывания</source>
        <translation>Protecciones hardware del VDF Retardo de disparo</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Задержка АПВ</source>
        <translation>Protecciones hardware del VDF Retardo de rearranque</translation>
    </message>
    <message>
        <source>Периодический режим</source>
        <translation>Modo periódico</translation>
    </message>
    <message>
        <source>Периодический режим Время работы</source>
        <translation>Modo periódico Tiempo de marcha</translation>
    </message>
    <message>
        <source>Периодический режим Время паузы</source>
        <translation>Modo periódico Tiempo de pausa</translation>
    </message>
    <message>
        <source>Черед. частот</source>
        <translation>Altern. frec.</translation>
    </message>
    <message>
        <source>Черед. частот Частота F1</source>
        <translation>Altern. frec. Frecuencia F1</translation>
    </message>
    <message>
        <source>Черед. частот Время F1</source>
        <translation>Altern. frec. Tiempo F1</translation>
    </message>
    <message>
        <source>Черед. частот Темп к F1</source>
        <translation>Altern. frec. Rampa a F1</translation>
    </message>
    <message>
        <source>Черед. частот Темп к F2</source>
        <translation>Altern. frec. Rampa a F2</translation>
    </message>
    <message>
        <source>Черед. частот Частота F2</source>
        <translation>Altern. frec. Frecuencia F2</translation>
    </message>
    <message>
        <source>Черед. частот Время F2</source>
        <translation>Altern. frec. Tiempo F2</translation>
    </message>
    <message>
        <source>Черед. частот Задержка перехода</source>
        <translation>Altern. frec. Retardo de transición</translation>
    </message>
    <message>
        <source>Черед. частот Кол-во циклов</source>
        <translation>Altern. frec. Ciclos</translation>
    </message>
    <message>
        <source>Плавное изм. частоты</source>
        <translation>Cambio suave de frec.</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Целевая частота</source>
        <translation>Cambio suave de frec. Frecuencia objetivo</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Темп</source>
        <translation>Cambio suave de frec. Rampa</translation>
    </message>
    <message>
        <source>Поддержание параметра Параметр</source>
        <translation>Mantenimiento de parámetro Magnitud</translation>
    </message>
    <message>
        <source>Поддержание параметра Зависимость</source>
        <translation>Mantenimiento de parámetro Dependencia</translation>
    </message>
    <message>
        <source>Поддержание параметра Уставка</source>
        <translation>Mantenimiento de parámetro Consigna</translation>
    </message>
    <message>
        <source>Поддержание параметра Коэф. П</source>
        <translation>Mantenimiento de parámetro Ganancia P</translation>
    </message>
    <message>
        <source>Поддержание параметра Время И</source>
        <translation>Mantenimiento de parámetro Tiempo I</translation>
    </message>
    <message>
        <source>Поддержание параметра Шаг частоты</source>
        <translation>Mantenimiento de parámetro Paso de frec.</translation>
    </message>
    <message>
        <source>Поддержание параметра Период</source>
        <translation>Mantenimiento de parámetro Período</translation>
    </message>
    <message>
        <source>Встряхивание Частота F1</source>
        <translation>Sacudida Frecuencia F1</translation>
    </message>
    <message>
        <source>Встряхивание Частота F2</source>
        <translation>Sacudida Frecuencia F2</translation>
    </message>
    <message>
        <source>Встряхивание Кол-во циклов</source>
        <translation>Sacudida Ciclos</translation>
    </message>
    <message>
        <source>Встряхивание Время F1</source>
        <translation>Sacudida Tiempo F1</translation>
    </message>
    <message>
        <source>Встряхивание Время F2</source>
        <translation>Sacudida Tiempo F2</translation>
    </message>
    <message>
        <source>Оптимизация напряжения</source>
        <translation>Optimización de tensión</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Шаг</source>
        <translation>Optimización de tensión Paso</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Период</source>
        <translation>Optimización de tensión Período</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Нижний предел</source>
        <translation>Optimización de tensión Límite inf.</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Верхний предел</source>
        <translation>Optimización de tensión Límite sup.</translation>
    </message>
    <message>
        <source>Прокачка газа Частота F1</source>
        <translation>Bombeo de gas Frec. F1</translation>
    </message>
    <message>
        <source>Прокачка газа Частота F2</source>
        <translation>Bombeo de gas Frecuencia F2</translation>
    </message>
    <message>
        <source>Прокачка газа Время F2</source>
        <translation>Bombeo de gas Tiempo F2</translation>
    </message>
    <message>
        <source>Токоограничение Уставка</source>
        <translation>Limitación de corriente Consigna</translation>
    </message>
    <message>
        <source>Токоограничение Темп снижения F</source>
        <translation>Limitación de corriente Rampa de F</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Коэф. коррекции</source>
        <translation>Resistencia de aislamiento Factor de corrección</translation>
    </message>
    <message>
        <source>Дата ввода в эксплуатацию</source>
        <translation>Fecha de puesta en servicio</translation>
    </message>
    <message>
        <source>Пароль четвёртого уровня</source>
        <translation>Contraseña nivel 4</translation>
    </message>
    <message>
        <source>Сервисный пароль</source>
        <translation>Contraseña de servicio</translation>
    </message>
    <message>
        <source>Телемеханика Протокол</source>
        <translation>SCADA Protocolo</translation>
    </message>
    <message>
        <source>Телемеханика Адрес Modbus</source>
        <translation>SCADA Dirección Modbus</translation>
    </message>
    <message>
        <source>Телемеханика Скорость обмена</source>
        <translation>SCADA Velocidad</translation>
    </message>
    <message>
        <source>Телемеханика Чётность</source>
        <translation>SCADA Paridad</translation>
    </message>
    <message>
        <source>Телемеханика Стоп-биты</source>
        <translation>SCADA Bits de parada</translation>
    </message>
    <message>
        <source>Телемеханика Задержка ответа</source>
        <translation>SCADA Retardo de respuesta</translation>
    </message>
    <message>
        <source>Единицы давления</source>
        <translation>Unidades de presión</translation>
    </message>
    <message>
        <source>Единицы температуры</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>Единицы виброускорения</source>
        <translation>Unidades de vibración</translation>
    </message>
    <message>
        <source>Единицы расхода</source>
        <translation>Unidades de caudal</translation>
    </message>
    <message>
        <source>Повышенное напряжение Сброс уставок</source>
        <translation>Sobretensión Valores por defecto</translation>
    </message>
    <message>
        <source>Пониженное напряжение Сброс уставок</source>
        <translation>Subtensión Valores por defecto</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Сброс уставок</source>
        <translation>Desbalance de tensión Valores por defecto</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Сброс уставок</source>
        <translation>Desbalance de corrientes de entrada Valores por defecto</translation>
    </message>
    <message>
        <source>Чередование фаз Сброс уставок</source>
        <translation>Secuencia de fases Valores por defecto</translation>
    </message>
    <message>
        <source>Перегруз двигателя Сброс уставок</source>
        <translation>Sobrecarga del motor Valores por defecto</translation>
    </message>
    <message>
        <source>Недогруз двигателя Сброс уставок</source>
        <translation>Subcarga del motor Valores por defecto</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Сброс уставок</source>
        <translation>Desbalance de corrientes del motor Valores por defecto</translation>
    </message>
    <message>
        <source>Турбинное вращение Сброс уставок</source>
        <translation>Giro inverso Valores por defecto</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Сброс уставок</source>
        <translation>Desincronización del MIP Valores por defecto</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Сброс уставок</source>
        <translation>Presión de admisión de la bomba Valores por defecto</translation>
    </message>
    <message>
        <source>Температура двигателя Сброс уставок</source>
        <translation>Temperatura del motor Valores por defecto</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Сброс уставок</source>
        <translation>Resistencia de aislamiento Valores por defecto</translation>
    </message>
    <message>
        <source>Вибрация двигателя Сброс уставок</source>
        <translation>Vibración del motor Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Сброс уставок</source>
        <translation>ED 1 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Сброс уставок</source>
        <translation>ED 2 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Сброс уставок</source>
        <translation>ED 3 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Сброс уставок</source>
        <translation>ED 4 Valores por defecto</translation>
    </message>
    <message>
        <source>Недогруз двигателя Уставка АПВ</source>
        <translation>Subcarga del motor Consigna de rearranque</translation>
    </message>
    <message>
        <source>Недогруз двигателя АПВ по загрузке</source>
        <translation>Subcarga del motor Rearranque por carga</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Время удержания</source>
        <translation>Cambio suave de frec. Tiempo de mantenimiento</translation>
    </message>
    <message>
        <source>Толчковый пуск Частота</source>
        <translation>Arranque por impulsos Frecuencia</translation>
    </message>
    <message>
        <source>Толчковый пуск Время импульса</source>
        <translation>Arranque por impulsos Tiempo de impulso</translation>
    </message>
    <message>
        <source>Толчковый пуск Время паузы</source>
        <translation>Arranque por impulsos Tiempo de pausa</translation>
    </message>
    <message>
        <source>Толчковый пуск Кол-во импульсов</source>
        <translation>Arranque por impulsos Cantidad</translation>
    </message>
    <message>
        <source>Толчковый пуск Подъём напряжения</source>
        <translation>Arranque por impulsos Refuerzo de tensión</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Частота</source>
        <translation>Arranque oscilante Frecuencia</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Кол-во качаний</source>
        <translation>Arranque oscilante Oscilaciones</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Амплитуда</source>
        <translation>Arranque oscilante Amplitud</translation>
    </message>
    <message>
        <source>Поддержание параметра Макс. частота</source>
        <translation>Mantenimiento de parámetro Frec. máx.</translation>
    </message>
    <message>
        <source>Выключение панели</source>
        <translation>Apagado del panel</translation>
    </message>
    <message>
        <source>Выходной фильтр</source>
        <translation>Filtro de salida</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Сброс уставок</source>
        <translation>Protecciones hardware del VDF Valores por defecto</translation>
    </message>
    <message>
        <source>Встряхивание Темп</source>
        <translation>Sacudida Rampa</translation>
    </message>
    <message>
        <source>Перезагрузка панели</source>
        <translation>Reinicio del panel</translation>
    </message>
    <message>
        <source>Синхронизация параметров</source>
        <translation>Resincronización de parámetros</translation>
    </message>
    <message>
        <source>Применение настроек порта ЧРП</source>
        <translation>Aplicar ajustes del puerto VDF</translation>
    </message>
    <message>
        <source>Сброс блокировки</source>
        <translation>Reset de bloqueo</translation>
    </message>
    <message>
        <source>ЧРП Ограничение вых. тока</source>
        <translation>VDF Límite corriente salida</translation>
    </message>
    <message>
        <source>Потеря связи с ЧРП Задержка срабатывания</source>
        <translation>Pérdida de enlace del VDF Retardo de disparo</translation>
    </message>
    <message>
        <source>Потеря связи с ЧРП Сброс уставок</source>
        <translation>Pérdida de enlace del VDF Valores por defecto</translation>
    </message>
    <message>
        <source>Толчковый пуск Подъём момента</source>
        <translation>Arranque por impulsos Refuerzo de par</translation>
    </message>
    <message>
        <source>Толчковый пуск Смена направления</source>
        <translation>Arranque por impulsos Cambio de sentido</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Период</source>
        <translation>Arranque oscilante Período</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Темп</source>
        <translation>Arranque oscilante Rampa</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Конечная частота</source>
        <translation>Arranque oscilante Frecuencia final</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Тип</source>
        <translation>ED 1 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Тип</source>
        <translation>ED 2 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Тип</source>
        <translation>ED 3 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Тип</source>
        <translation>ED 4 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Действие</source>
        <translation>ED 1 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Действие</source>
        <translation>ED 2 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Действие</source>
        <translation>ED 3 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Действие</source>
        <translation>ED 4 Acción</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Параметр</source>
        <translation>EA 1 Magnitud</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Параметр</source>
        <translation>EA 2 Magnitud</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Параметр</source>
        <translation>EA 3 Magnitud</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Параметр</source>
        <translation>EA 4 Magnitud</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Тип аварии</source>
        <translation>EA 1 Tipo de alarma</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Тип аварии</source>
        <translation>EA 2 Tipo de alarma</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Тип аварии</source>
        <translation>EA 3 Tipo de alarma</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Тип аварии</source>
        <translation>EA 4 Tipo de alarma</translation>
    </message>
    <message>
        <source>ЧРП Контроль КЗ на землю</source>
        <translation>VDF Falla a tierra</translation>
    </message>
    <message>
        <source>Превышение числа пусков Сброс уставок</source>
        <translation>Exceso de arranques Valores por defecto</translation>
    </message>
    <message>
        <source>Минимальный расход Задержка активации</source>
        <translation>Caudal mínimo Retardo de activación</translation>
    </message>
    <message>
        <source>Минимальный расход Задержка срабатывания</source>
        <translation>Caudal mínimo Retardo de disparo</translation>
    </message>
    <message>
        <source>Минимальный расход Задержка АПВ</source>
        <translation>Caudal mínimo Retardo de rearranque</translation>
    </message>
    <message>
        <source>Минимальный расход Количество АПВ</source>
        <translation>Caudal mínimo Número de rearranques</translation>
    </message>
    <message>
        <source>Минимальный расход Сброс АПВ</source>
        <translation>Caudal mínimo Reposición de rearranques</translation>
    </message>
    <message>
        <source>Минимальный расход Уставка останова</source>
        <translation>Caudal mínimo Consigna de disparo</translation>
    </message>
    <message>
        <source>Минимальный расход Сброс уставок</source>
        <translation>Caudal mínimo Valores por defecto</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса</source>
        <translation>Presión de descarga de la bomba</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Задержка активации</source>
        <translation>Presión de descarga de la bomba Retardo de activación</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Задержка срабатывания</source>
        <translation>Presión de descarga de la bomba Retardo de disparo</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Задержка АПВ</source>
        <translation>Presión de descarga de la bomba Retardo de rearranque</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Количество АПВ</source>
        <translation>Presión de descarga de la bomba Número de rearranques</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Сброс АПВ</source>
        <translation>Presión de descarga de la bomba Reposición de rearranques</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Уставка останова</source>
        <translation>Presión de descarga de la bomba Consigna de disparo</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Уставка АПВ</source>
        <translation>Presión de descarga de la bomba Consigna de rearranque</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Сброс уставок</source>
        <translation>Presión de descarga de la bomba Valores por defecto</translation>
    </message>
    <message>
        <source>Спецалгоритмы Частота пуска</source>
        <translation>Algoritmos especiales Frec. de arranque</translation>
    </message>
    <message>
        <source>Связь с ЧРП Таймаут ответа</source>
        <translation>Enlace VDF Tiempo de respuesta</translation>
    </message>
    <message>
        <source>Рел. вых. 1 Действие</source>
        <translation>Relé 1 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 2 Действие</source>
        <translation>Relé 2 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 3 Действие</source>
        <translation>Relé 3 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 4 Действие</source>
        <translation>Relé 4 Acción</translation>
    </message>
    <message>
        <source>Предел тока двигателя Сброс уставок</source>
        <translation>Límite de corriente del motor Valores por defecto</translation>
    </message>
    <message>
        <source>Перегрев фильтра Задержка активации</source>
        <translation>Sobrecalentamiento del filtro Retardo de activación</translation>
    </message>
    <message>
        <source>Перегрев фильтра Задержка срабатывания</source>
        <translation>Sobrecalentamiento del filtro Retardo de disparo</translation>
    </message>
    <message>
        <source>Перегрев фильтра Уставка останова</source>
        <translation>Sobrecalentamiento del filtro Consigna de disparo</translation>
    </message>
    <message>
        <source>Перегрев фильтра Сброс уставок</source>
        <translation>Sobrecalentamiento del filtro Valores por defecto</translation>
    </message>
    <message>
        <source>Спецалгоритмы Задержка останова</source>
        <translation>Algoritmos especiales Retardo de parada</translation>
    </message>
    <message>
        <source>Спецалгоритмы Шаг частоты</source>
        <translation>Algoritmos especiales Paso de frecuencia</translation>
    </message>
    <message>
        <source>Спецалгоритмы Период шага</source>
        <translation>Algoritmos especiales Período de paso</translation>
    </message>
    <message>
        <source>Спецалгоритмы Уставка давления</source>
        <translation>Algoritmos especiales Consigna de presión</translation>
    </message>
    <message>
        <source>Спецалгоритмы Гистерезис давления</source>
        <translation>Algoritmos especiales Histéresis presión</translation>
    </message>
    <message>
        <source>Спецалгоритмы Уставка тока</source>
        <translation>Algoritmos especiales Consigna corriente</translation>
    </message>
    <message>
        <source>Спецалгоритмы Уставка загрузки</source>
        <translation>Algoritmos especiales Consigna de carga</translation>
    </message>
    <message>
        <source>Спецалгоритмы Макс. частота</source>
        <translation>Algoritmos especiales Frecuencia máx.</translation>
    </message>
    <message>
        <source>Пропуск резонансных частот Нижняя частота</source>
        <translation>Salto de resonancias Frec. inferior</translation>
    </message>
    <message>
        <source>Пропуск резонансных частот Верхняя частота</source>
        <translation>Salto de resonancias Frec. superior</translation>
    </message>
    <message>
        <source>Пропуск резонансных частот Темп</source>
        <translation>Salto de resonancias Rampa</translation>
    </message>
    <message>
        <source>Пуск с синхронизацией Частота</source>
        <translation>Arranque sincronizado Frecuencia</translation>
    </message>
    <message>
        <source>Пуск с синхронизацией Время</source>
        <translation>Arranque sincronizado Tiempo</translation>
    </message>
    <message>
        <source>Спецалгоритмы Мин. частота</source>
        <translation>Algoritmos especiales Frec. mínima</translation>
    </message>
    <message>
        <source>Спецалгоритмы Темп снижения F</source>
        <translation>Algoritmos especiales Rampa de bajada</translation>
    </message>
    <message>
        <source>Спецалгоритмы Задержка АПВ</source>
        <translation>Algoritmos especiales Retardo rearranque</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Смещение калибровки</source>
        <translation>Resistencia de aislamiento Desplazamiento de calibración</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Знак смещения</source>
        <translation>Resistencia de aislamiento Signo del desplazamiento</translation>
    </message>
    <message>
        <source>Подхват Частота поиска</source>
        <translation>Arranque al vuelo Frec. de búsqueda</translation>
    </message>
    <message>
        <source>Подхват Ток поиска</source>
        <translation>Arranque al vuelo Corriente búsqueda</translation>
    </message>
    <message>
        <source>Подхват Время поиска</source>
        <translation>Arranque al vuelo Tiempo de búsqueda</translation>
    </message>
    <message>
        <source>Подхват Напряжение</source>
        <translation>Arranque al vuelo Tensión</translation>
    </message>
    <message>
        <source>Интерфейс ТМС</source>
        <translation>Interfaz del sensor</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Тип сигнала</source>
        <translation>EA 1 Tipo de señal</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Тип сигнала</source>
        <translation>EA 2 Tipo de señal</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Тип сигнала</source>
        <translation>EA 3 Tipo de señal</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Тип сигнала</source>
        <translation>EA 4 Tipo de señal</translation>
    </message>
    <message>
        <source>Прокачка газа Время паузы</source>
        <translation>Bombeo de gas T. de pausa</translation>
    </message>
    <message>
        <source>Прокачка газа Время F1</source>
        <translation>Bombeo de gas Tiempo F1</translation>
    </message>
    <message>
        <source>Прокачка газа Темп</source>
        <translation>Bombeo de gas Rampa</translation>
    </message>
    <message>
        <source>Прокачка газа Уставка тока</source>
        <translation>Bombeo de gas Consigna corr.</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Измерение в останове</source>
        <translation>Resistencia de aislamiento Medición en parada</translation>
    </message>
    <message>
        <source>Оптимизация напряжения По току</source>
        <translation>Optimización de tensión Por corriente</translation>
    </message>
    <message>
        <source>Оптимизация напряжения По мощности</source>
        <translation>Optimización de tensión Por potencia</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Направление</source>
        <translation>Optimización de tensión Dirección</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Допуск по току</source>
        <translation>Optimización de tensión Tol. corriente</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Допуск по мощности</source>
        <translation>Optimización de tensión Tol. potencia</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Время установл.</source>
        <translation>Optimización de tensión T. estabiliz.</translation>
    </message>
    <message>
        <source>Активное сопротивление фазы</source>
        <translation>Resistencia activa de fase</translation>
    </message>
    <message>
        <source>Команда сжатого архива</source>
        <translation>Comando de registro comprimido</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Защита по макс.</source>
        <translation>EA 1 Protección por máx.</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Защита по макс.</source>
        <translation>EA 2 Protección por máx.</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Защита по макс.</source>
        <translation>EA 3 Protección por máx.</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Защита по макс.</source>
        <translation>EA 4 Protección por máx.</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Уставка угла</source>
        <translation>Desincronización del MIP Consigna de ángulo</translation>
    </message>
    <message>
        <source>Турбинное вращение Время проверки перед пуском</source>
        <translation>Giro inverso Tiempo de verificación antes del arranque</translation>
    </message>
    <message>
        <source>Температура двигателя Выбор датчика</source>
        <translation>Temperatura del motor Selección de sensor</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Контроль по углу</source>
        <translation>Desincronización del MIP Detección por ángulo</translation>
    </message>
    <message>
        <source>Автоадаптация Метод</source>
        <translation>Autoadaptación Método</translation>
    </message>
    <message>
        <source>Автоадаптация Шаг R</source>
        <translation>Autoadaptación Paso de R</translation>
    </message>
    <message>
        <source>Спецалгоритмы Мин. P на приёме</source>
        <translation>Algoritmos especiales P mín. admisión</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Тип</source>
        <translation>ED 7 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Тип</source>
        <translation>ED 8 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Тип</source>
        <translation>ED 9 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Тип</source>
        <translation>ED 10 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Действие</source>
        <translation>ED 7 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Действие</source>
        <translation>ED 8 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Действие</source>
        <translation>ED 9 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Действие</source>
        <translation>ED 10 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Функция</source>
        <translation>ED 1 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Функция</source>
        <translation>ED 2 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Функция</source>
        <translation>ED 3 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Функция</source>
        <translation>ED 4 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Функция</source>
        <translation>ED 7 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Функция</source>
        <translation>ED 8 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Функция</source>
        <translation>ED 9 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Функция</source>
        <translation>ED 10 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Задержка активации</source>
        <translation>ED 7 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Задержка срабатывания</source>
        <translation>ED 7 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Задержка АПВ</source>
        <translation>ED 7 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Количество АПВ</source>
        <translation>ED 7 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Сброс АПВ</source>
        <translation>ED 7 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Задержка активации</source>
        <translation>ED 8 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Задержка срабатывания</source>
        <translation>ED 8 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Задержка АПВ</source>
        <translation>ED 8 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Количество АПВ</source>
        <translation>ED 8 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Сброс АПВ</source>
        <translation>ED 8 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Задержка активации</source>
        <translation>ED 9 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Задержка срабатывания</source>
        <translation>ED 9 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Задержка АПВ</source>
        <translation>ED 9 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Количество АПВ</source>
        <translation>ED 9 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Сброс АПВ</source>
        <translation>ED 9 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Задержка активации</source>
        <translation>ED 10 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Задержка срабатывания</source>
        <translation>ED 10 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Задержка АПВ</source>
        <translation>ED 10 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Количество АПВ</source>
        <translation>ED 10 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Сброс АПВ</source>
        <translation>ED 10 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Сброс уставок</source>
        <translation>ED 7 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Сброс уставок</source>
        <translation>ED 8 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Сброс уставок</source>
        <translation>ED 9 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Сброс уставок</source>
        <translation>ED 10 Valores por defecto</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Защита ЧРП</source>
        <translation>Desincronización del MIP Por VDF</translation>
    </message>
    <message>
        <source>Запрос активации спецалгоритмов</source>
        <translation>Activación de algoritmos especiales</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Частота</source>
        <translation>Arranque con par elevado Frecuencia</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Подъём напр.</source>
        <translation>Arranque con par elevado Refuerzo tensión</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Время подъёма</source>
        <translation>Arranque con par elevado T. de refuerzo</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Темп</source>
        <translation>Arranque con par elevado Rampa</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Ограничение тока</source>
        <translation>Arranque con par elevado Límite de corriente</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом</source>
        <translation>Arranque con par elevado</translation>
    </message>
    <message>
        <source>Спецалгоритмы Коэф. поддерж. P</source>
        <translation>Algoritmos especiales Ganancia presión</translation>
    </message>
    <message>
        <source>ИБП Время работы</source>
        <translation>SAI Tiempo de autonomía</translation>
    </message>
    <message>
        <source>ИБП Мин. напряжение АКБ</source>
        <translation>SAI Tensión mín. batería</translation>
    </message>
    <message>
        <source>ИБП Задержка отключения</source>
        <translation>SAI Retardo de apagado</translation>
    </message>
    <message>
        <source>Толчковый пуск Момент</source>
        <translation>Arranque por impulsos Par</translation>
    </message>
    <message>
        <source>Спецалгоритмы Фильтр давления</source>
        <translation>Algoritmos especiales Filtro de presión</translation>
    </message>
    <message>
        <source>Автоадаптация Проверка</source>
        <translation>Autoadaptación Verificación</translation>
    </message>
    <message>
        <source>Автоадаптация Нач. частота</source>
        <translation>Autoadaptación Frec. inicial</translation>
    </message>
    <message>
        <source>Автоадаптация Кон. частота</source>
        <translation>Autoadaptación Frec. final</translation>
    </message>
    <message>
        <source>Автоадаптация Ток теста</source>
        <translation>Autoadaptación Corr. de prueba</translation>
    </message>
    <message>
        <source>Автоадаптация Время теста</source>
        <translation>Autoadaptación T. de prueba</translation>
    </message>
    <message>
        <source>Автоадаптация Предел сопротивления</source>
        <translation>Autoadaptación Límite de resistencia</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Шаг частоты</source>
        <translation>Arranque oscilante Paso de frecuencia</translation>
    </message>
    <message>
        <source>Спецалгоритмы Отклонение давления</source>
        <translation>Algoritmos especiales Desviación presión</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Темп разгона</source>
        <translation>Arranque oscilante Rampa de subida</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Темп торможения</source>
        <translation>Arranque oscilante Rampa de bajada</translation>
    </message>
    <message>
        <source>Спецалгоритмы Предел загрузки</source>
        <translation>Algoritmos especiales Límite de carga</translation>
    </message>
    <message>
        <source>Спецалгоритмы Предел тока</source>
        <translation>Algoritmos especiales Límite de corriente</translation>
    </message>
    <message>
        <source>Спецалгоритмы Гистерезис тока</source>
        <translation>Algoritmos especiales Histéresis corriente</translation>
    </message>
    <message>
        <source>Автонастройка Частота теста</source>
        <translation>Autoajuste Frecuencia de prueba</translation>
    </message>
    <message>
        <source>Автонастройка Напр. теста</source>
        <translation>Autoajuste Tensión de prueba</translation>
    </message>
    <message>
        <source>Автонастройка Ток теста</source>
        <translation>Autoajuste Corriente de prueba</translation>
    </message>
    <message>
        <source>Автонастройка Время теста</source>
        <translation>Autoajuste Tiempo de prueba</translation>
    </message>
    <message>
        <source>Спецалгоритмы Уставка давления 2</source>
        <translation>Algoritmos especiales Consigna presión 2</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 1</source>
        <translation>Algoritmos especiales Punto 1</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 2</source>
        <translation>Algoritmos especiales Punto 2</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 3</source>
        <translation>Algoritmos especiales Punto 3</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 4</source>
        <translation>Algoritmos especiales Punto 4</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 5</source>
        <translation>Algoritmos especiales Punto 5</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 6</source>
        <translation>Algoritmos especiales Punto 6</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 7</source>
        <translation>Algoritmos especiales Punto 7</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 8</source>
        <translation>Algoritmos especiales Punto 8</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 9</source>
        <translation>Algoritmos especiales Punto 9</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 10</source>
        <translation>Algoritmos especiales Punto 10</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 11</source>
        <translation>Algoritmos especiales Punto 11</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 12</source>
        <translation>Algoritmos especiales Punto 12</translation>
    </message>
    <message>
        <source>Спецалгоритмы Мин. расход</source>
        <translation>Algoritmos especiales Caudal mín.</translation>
    </message>
    <message>
        <source>Спецалгоритмы Макс. расход</source>
        <translation>Algoritmos especiales Caudal máximo</translation>
    </message>
    <message>
        <source>Автонастройка R статора</source>
        <translation>Autoajuste R del estator</translation>
    </message>
    <message>
        <source>Автонастройка R ротора</source>
        <translation>Autoajuste R del rotor</translation>
    </message>
    <message>
        <source>Автонастройка L намагнич.</source>
        <translation>Autoajuste L magnetización</translation>
    </message>
    <message>
        <source>Автонастройка L рассеяния</source>
        <translation>Autoajuste L de dispersión</translation>
    </message>
    <message>
        <source>Автонастройка Ток намагнич.</source>
        <translation>Autoajuste Corr. magnetización</translation>
    </message>
    <message>
        <source>Автонастройка Т ротора</source>
        <translation>Autoajuste Const. t. rotor</translation>
    </message>
    <message>
        <source>Автонастройка Кп скорости</source>
        <translation>Autoajuste Kp de velocidad</translation>
    </message>
    <message>
        <source>Автонастройка Ти скорости</source>
        <translation>Autoajuste Ti de velocidad</translation>
    </message>
    <message>
        <source>Автонастройка Кп тока</source>
        <translation>Autoajuste Kp de corriente</translation>
    </message>
    <message>
        <source>Автоадаптация Тип</source>
        <translation>Autoadaptación Tipo</translation>
    </message>
    <message>
        <source>Действие при подключении USB</source>
        <translation>Acción al conectar USB</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Длительность</source>
        <translation>Arranque con par elevado Duración</translation>
    </message>
    <message>
        <source>Период записи в останове</source>
        <translation>Período de registro en parada</translation>
    </message>
    <message>
        <source>Повышенное напряжение Разрешение АПВ</source>
        <translation>Sobretensión Permiso de rearranque</translation>
    </message>
    <message>
        <source>Пониженное напряжение Разрешение АПВ</source>
        <translation>Subtensión Permiso de rearranque</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Разрешение АПВ</source>
        <translation>Desbalance de tensión Permiso de rearranque</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Разрешение АПВ</source>
        <translation>Desbalance de corrientes de entrada Permiso de rearranque</translation>
    </message>
    <message>
        <source>Перегруз двигателя Разрешение АПВ</source>
        <translation>Sobrecarga del motor Permiso de rearranque</translation>
    </message>
    <message>
        <source>Недогруз двигателя Разрешение АПВ</source>
        <translation>Subcarga del motor Permiso de rearranque</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Разрешение АПВ</source>
        <translation>Desbalance de corrientes del motor Permiso de rearranque</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Разрешение АПВ</source>
        <translation>Desincronización del MIP Permiso de rearranque</translation>
    </message>
    <message>
        <source>Температура двигателя Разрешение АПВ</source>
        <translation>Temperatura del motor Permiso de rearranque</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Разрешение АПВ</source>
        <translation>Presión de admisión de la bomba Permiso de rearranque</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Разрешение АПВ</source>
        <translation>Presión de descarga de la bomba Permiso de rearranque</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Разрешение АПВ</source>
        <translation>Resistencia de aislamiento Permiso de rearranque</translation>
    </message>
    <message>
        <source>Вибрация двигателя Разрешение АПВ</source>
        <translation>Vibración del motor Permiso de rearranque</translation>
    </message>
    <message>
        <source>Минимальный расход Разрешение АПВ</source>
        <translation>Caudal mínimo Permiso de rearranque</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Разрешение АПВ</source>
        <translation>Protecciones hardware del VDF Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Разрешение АПВ</source>
        <translation>ED 1 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Разрешение АПВ</source>
        <translation>ED 2 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Разрешение АПВ</source>
        <translation>ED 3 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Разрешение АПВ</source>
        <translation>ED 4 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Разрешение АПВ</source>
        <translation>ED 7 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Разрешение АПВ</source>
        <translation>ED 8 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Разрешение АПВ</source>
        <translation>ED 9 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Разрешение АПВ</source>
        <translation>ED 10 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Разрешение АПВ</source>
        <translation>EA 1 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Разрешение АПВ</source>
        <translation>EA 2 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Разрешение АПВ</source>
        <translation>EA 3 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Разрешение АПВ</source>
        <translation>EA 4 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Предел тока двигателя Разрешение АПВ</source>
        <translation>Límite de corriente del motor Permiso de rearranque</translation>
    </message>
    <message>
        <source>Перегрев фильтра Разрешение АПВ</source>
        <translation>Sobrecalentamiento del filtro Permiso de rearranque</translation>
    </message>
    <message>
        <source>Отображение модельных значений</source>
        <translation>Mostrar valores del modelo</translation>
    </message>
    <message>
        <source>Источник тока двигателя</source>
        <translation>Fuente de corriente del motor</translation>
    </message>
    <message>
        <source>Перегрев радиатора Задержка активации</source>
        <translation>Sobrecalentamiento del disipador Retardo de activación</translation>
    </message>
    <message>
        <source>Перегрев радиатора Задержка срабатывания</source>
        <translation>Sobrecalentamiento del disipador Retardo de disparo</translation>
    </message>
    <message>
        <source>Перегрев радиатора Задержка АПВ</source>
        <translation>Sobrecalentamiento del disipador Retardo de rearranque</translation>
    </message>
    <message>
        <source>Перегрев радиатора Количество АПВ</source>
        <translation>Sobrecalentamiento del disipador Número de rearranques</translation>
    </message>
    <message>
        <source>Перегрев радиатора Сброс АПВ</source>
        <translation>Sobrecalentamiento del disipador Reposición de rearranques</translation>
    </message>
    <message>
        <source>Перегрев радиатора Уставка останова</source>
        <translation>Sobrecalentamiento del disipador Consigna de disparo</translation>
    </message>
    <message>
        <source>Перегрев радиатора Уставка АПВ</source>
        <translation>Sobrecalentamiento del disipador Consigna de rearranque</translation>
    </message>
    <message>
        <source>Перегрев радиатора Разрешение АПВ</source>
        <translation>Sobrecalentamiento del disipador Permiso de rearranque</translation>
    </message>
    <message>
        <source>Перегрев радиатора Сброс уставок</source>
        <translation>Sobrecalentamiento del disipador Valores por defecto</translation>
    </message>
    <message>
        <source>Спецалгоритмы Время накопления</source>
        <translation>Algoritmos especiales T. de acumulación</translation>
    </message>
    <message>
        <source>Спецалгоритмы Предел роста P</source>
        <translation>Algoritmos especiales Límite subida P</translation>
    </message>
    <message>
        <source>Спецалгоритмы Предел падения P</source>
        <translation>Algoritmos especiales Límite bajada P</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 1</source>
        <translation>Algoritmos especiales Ajuste 1</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 2</source>
        <translation>Algoritmos especiales Ajuste 2</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 3</source>
        <translation>Algoritmos especiales Ajuste 3</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 4</source>
        <translation>Algoritmos especiales Ajuste 4</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 5</source>
        <translation>Algoritmos especiales Ajuste 5</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 6</source>
        <translation>Algoritmos especiales Ajuste 6</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 7</source>
        <translation>Algoritmos especiales Ajuste 7</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 8</source>
        <translation>Algoritmos especiales Ajuste 8</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 9</source>
        <translation>Algoritmos especiales Ajuste 9</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 10</source>
        <translation>Algoritmos especiales Ajuste 10</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 11</source>
        <translation>Algoritmos especiales Ajuste 11</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 12</source>
        <translation>Algoritmos especiales Ajuste 12</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 13</source>
        <translation>Algoritmos especiales Ajuste 13</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 14</source>
        <translation>Algoritmos especiales Ajuste 14</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 15</source>
        <translation>Algoritmos especiales Ajuste 15</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 16</source>
        <translation>Algoritmos especiales Ajuste 16</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 1</source>
        <translation>Bombeo RN Ajuste 1</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 2</source>
        <translation>Bombeo RN Ajuste 2</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 3</source>
        <translation>Bombeo RN Ajuste 3</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 4</source>
        <translation>Bombeo RN Ajuste 4</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 5</source>
        <translation>Bombeo RN Ajuste 5</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 6</source>
        <translation>Bombeo RN Ajuste 6</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 25</source>
        <translation>Algoritmos especiales Ajuste 25</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 26</source>
        <translation>Algoritmos especiales Ajuste 26</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 27</source>
        <translation>Algoritmos especiales Ajuste 27</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 28</source>
        <translation>Algoritmos especiales Ajuste 28</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 29</source>
        <translation>Algoritmos especiales Ajuste 29</translation>
    </message>
    <message>
        <source>Ан. вых. 1 Тип</source>
        <translation>SA 1 Tipo</translation>
    </message>
    <message>
        <source>Ан. вых. 2 Тип</source>
        <translation>SA 2 Tipo</translation>
    </message>
    <message>
        <source>Ан. вых. 3 Тип</source>
        <translation>SA 3 Tipo</translation>
    </message>
    <message>
        <source>Ан. вых. 4 Тип</source>
        <translation>SA 4 Tipo</translation>
    </message>
    <message>
        <source>Оптимизация напряжения По т-ре двигателя</source>
        <translation>Optimización de tensión Por temp. motor</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Предел т-ры</source>
        <translation>Optimización de tensión Límite temp.</translation>
    </message>
    <message>
        <source>Ан. вых. 1 Источник</source>
        <translation>SA 1 Fuente</translation>
    </message>
    <message>
        <source>Ан. вых. 2 Источник</source>
        <translation>SA 2 Fuente</translation>
    </message>
    <message>
        <source>Ан. вых. 3 Источник</source>
        <translation>SA 3 Fuente</translation>
    </message>
    <message>
        <source>Ан. вых. 4 Источник</source>
        <translation>SA 4 Fuente</translation>
    </message>
    <message>
        <source>Ан. вых. 1 Шкала min</source>
        <translation>SA 1 Escala mín.</translation>
    </message>
    <message>
        <source>Ан. вых. 2 Шкала min</source>
        <translation>SA 2 Escala mín.</translation>
    </message>
    <message>
        <source>Ан. вых. 3 Шкала min</source>
        <translation>SA 3 Escala mín.</translation>
    </message>
    <message>
        <source>Ан. вых. 4 Шкала min</source>
        <translation>SA 4 Escala mín.</translation>
    </message>
    <message>
        <source>Ан. вых. 1 Шкала max</source>
        <translation>SA 1 Escala máx.</translation>
    </message>
    <message>
        <source>Ан. вых. 2 Шкала max</source>
        <translation>SA 2 Escala máx.</translation>
    </message>
    <message>
        <source>Ан. вых. 3 Шкала max</source>
        <translation>SA 3 Escala máx.</translation>
    </message>
    <message>
        <source>Ан. вых. 4 Шкала max</source>
        <translation>SA 4 Escala máx.</translation>
    </message>
    <message>
        <source>ЧРП Знак контроля т-ры</source>
        <translation>VDF Signo control temp.</translation>
    </message>
    <message>
        <source>Спецалгоритмы Задержка датчика P</source>
        <translation>Algoritmos especiales Retardo sensor P</translation>
    </message>
    <message>
        <source>Единицы мощности двигателя</source>
        <translation>Unidades de potencia del motor</translation>
    </message>
    <message>
        <source>Единицы сечения кабеля</source>
        <translation>Unidades de sección del cable</translation>
    </message>
    <message>
        <source>Недогруз двигателя АПВ по времени</source>
        <translation>Subcarga del motor Rearranque por tiempo</translation>
    </message>
    <message>
        <source>Связь с ЧРП Период опроса</source>
        <translation>Enlace VDF Período de sondeo</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Мин. частота</source>
        <translation>Optimización de tensión Frecuencia mín.</translation>
    </message>
    <message>
        <source>Меню технолога Строка 1</source>
        <translation>Menú tecnólogo Fila 1</translation>
    </message>
    <message>
        <source>Меню технолога Строка 2</source>
        <translation>Menú tecnólogo Fila 2</translation>
    </message>
    <message>
        <source>Меню технолога Строка 3</source>
        <translation>Menú tecnólogo Fila 3</translation>
    </message>
    <message>
        <source>Меню технолога Строка 4</source>
        <translation>Menú tecnólogo Fila 4</translation>
    </message>
    <message>
        <source>Меню технолога Строка 5</source>
        <translation>Menú tecnólogo Fila 5</translation>
    </message>
    <message>
        <source>Меню технолога Строка 6</source>
        <translation>Menú tecnólogo Fila 6</translation>
    </message>
    <message>
        <source>Меню технолога Строка 7</source>
        <translation>Menú tecnólogo Fila 7</translation>
    </message>
    <message>
        <source>Меню технолога Строка 8</source>
        <translation>Menú tecnólogo Fila 8</translation>
    </message>
    <message>
        <source>Меню технолога Строка 9</source>
        <translation>Menú tecnólogo Fila 9</translation>
    </message>
    <message>
        <source>Меню технолога Строка 10</source>
        <translation>Menú tecnólogo Fila 10</translation>
    </message>
    <message>
        <source>Меню технолога Строка 11</source>
        <translation>Menú tecnólogo Fila 11</translation>
    </message>
    <message>
        <source>Меню технолога Строка 12</source>
        <translation>Menú tecnólogo Fila 12</translation>
    </message>
    <message>
        <source>Меню технолога Строка 13</source>
        <translation>Menú tecnólogo Fila 13</translation>
    </message>
    <message>
        <source>Меню технолога Строка 14</source>
        <translation>Menú tecnólogo Fila 14</translation>
    </message>
    <message>
        <source>Оптимизация напряжения При пуске</source>
        <translation>Optimización de tensión En arranque</translation>
    </message>
    <message>
        <source>ЧРП Предел тока утечки</source>
        <translation>VDF Límite corriente de fuga</translation>
    </message>
    <message>
        <source>ЧРП Дисбаланс ветвей</source>
        <translation>VDF Desbalance de ramas</translation>
    </message>
    <message>
        <source>Индуктивность по оси q</source>
        <translation>Inductancia eje q</translation>
    </message>
    <message>
        <source>Связь с ЧРП Адрес</source>
        <translation>Enlace VDF Dirección</translation>
    </message>
    <message>
        <source>Связь с ЧРП Чётность</source>
        <translation>Enlace VDF Paridad</translation>
    </message>
    <message>
        <source>Связь с ЧРП Скорость</source>
        <translation>Enlace VDF Velocidad</translation>
    </message>
    <message>
        <source>Связь с ЧРП Стоп-биты</source>
        <translation>Enlace VDF Bits de parada</translation>
    </message>
    <message>
        <source>Связь с ЧРП Межкадр. пауза</source>
        <translation>Enlace VDF Pausa entre tramas</translation>
    </message>
    <message>
        <source>Связь с ЧРП Кол-во повторов</source>
        <translation>Enlace VDF Reintentos</translation>
    </message>
    <message>
        <source>Связь с ЧРП Канал</source>
        <translation>Enlace VDF Canal</translation>
    </message>
    <message>
        <source>ЧРП Ёмкость звена DC</source>
        <translation>VDF Capacidad del bus CC</translation>
    </message>
    <message>
        <source>ЧРП Макс. напряжение DC</source>
        <translation>VDF Tensión DC máx.</translation>
    </message>
    <message>
        <source>ЧРП Мин. напряжение DC</source>
        <translation>VDF Tensión CC mínima</translation>
    </message>
    <message>
        <source>ЧРП Тестовый режим</source>
        <translation>VDF Modo de prueba</translation>
    </message>
    <message>
        <source>Прокачка газа Порог тока</source>
        <translation>Bombeo de gas Umbral corr.</translation>
    </message>
    <message>
        <source>Прокачка газа Порог загрузки</source>
        <translation>Bombeo de gas Umbral carga</translation>
    </message>
    <message>
        <source>Прокачка газа Время обнаружения</source>
        <translation>Bombeo de gas Tiempo de detección</translation>
    </message>
    <message>
        <source>Прокачка газа Кол-во повторов</source>
        <translation>Bombeo de gas Repeticiones</translation>
    </message>
    <message>
        <source>Прокачка газа Способ обнаружения</source>
        <translation>Bombeo de gas Método de detección</translation>
    </message>
    <message>
        <source>Прокачка газа Снижение F</source>
        <translation>Bombeo de gas Bajada de F</translation>
    </message>
    <message>
        <source>Прокачка газа По загрузке</source>
        <translation>Bombeo de gas Por carga</translation>
    </message>
    <message>
        <source>Прокачка газа Возврат на F1</source>
        <translation>Bombeo de gas Volver a F1</translation>
    </message>
    <message>
        <source>Операция с ожиданием</source>
        <translation>Operación con espera</translation>
    </message>
    <message>
        <source>Рел. вых. 5 Действие</source>
        <translation>Relé 5 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 6 Действие</source>
        <translation>Relé 6 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 7 Действие</source>
        <translation>Relé 7 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 8 Действие</source>
        <translation>Relé 8 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 9 Действие</source>
        <translation>Relé 9 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 10 Действие</source>
        <translation>Relé 10 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 11 Действие</source>
        <translation>Relé 11 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 12 Действие</source>
        <translation>Relé 12 Acción</translation>
    </message>
    <message>
        <source>Рел. вых. 1 Причина</source>
        <translation>Relé 1 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 2 Причина</source>
        <translation>Relé 2 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 3 Причина</source>
        <translation>Relé 3 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 4 Причина</source>
        <translation>Relé 4 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 5 Причина</source>
        <translation>Relé 5 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 6 Причина</source>
        <translation>Relé 6 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 7 Причина</source>
        <translation>Relé 7 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 8 Причина</source>
        <translation>Relé 8 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 9 Причина</source>
        <translation>Relé 9 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 10 Причина</source>
        <translation>Relé 10 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 11 Причина</source>
        <translation>Relé 11 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 12 Причина</source>
        <translation>Relé 12 Motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 1 Задержка</source>
        <translation>Relé 1 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 2 Задержка</source>
        <translation>Relé 2 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 3 Задержка</source>
        <translation>Relé 3 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 4 Задержка</source>
        <translation>Relé 4 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 5 Задержка</source>
        <translation>Relé 5 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 6 Задержка</source>
        <translation>Relé 6 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 7 Задержка</source>
        <translation>Relé 7 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 8 Задержка</source>
        <translation>Relé 8 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 9 Задержка</source>
        <translation>Relé 9 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 10 Задержка</source>
        <translation>Relé 10 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 11 Задержка</source>
        <translation>Relé 11 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 12 Задержка</source>
        <translation>Relé 12 Retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 1 Удержание</source>
        <translation>Relé 1 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 2 Удержание</source>
        <translation>Relé 2 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 3 Удержание</source>
        <translation>Relé 3 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 4 Удержание</source>
        <translation>Relé 4 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 5 Удержание</source>
        <translation>Relé 5 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 6 Удержание</source>
        <translation>Relé 6 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 7 Удержание</source>
        <translation>Relé 7 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 8 Удержание</source>
        <translation>Relé 8 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 9 Удержание</source>
        <translation>Relé 9 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 10 Удержание</source>
        <translation>Relé 10 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 11 Удержание</source>
        <translation>Relé 11 Retención</translation>
    </message>
    <message>
        <source>Рел. вых. 12 Удержание</source>
        <translation>Relé 12 Retención</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Действие</source>
        <translation>ED 13 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Тип</source>
        <translation>ED 13 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Функция</source>
        <translation>ED 13 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Сброс уставок</source>
        <translation>ED 13 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 13</source>
        <translation>ED 13</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Задержка активации</source>
        <translation>ED 13 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Задержка срабатывания</source>
        <translation>ED 13 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Задержка АПВ</source>
        <translation>ED 13 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Количество АПВ</source>
        <translation>ED 13 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Сброс АПВ</source>
        <translation>ED 13 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Разрешение АПВ</source>
        <translation>ED 13 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Действие</source>
        <translation>ED 14 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Тип</source>
        <translation>ED 14 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Функция</source>
        <translation>ED 14 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Сброс уставок</source>
        <translation>ED 14 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 14</source>
        <translation>ED 14</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Задержка активации</source>
        <translation>ED 14 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Задержка срабатывания</source>
        <translation>ED 14 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Задержка АПВ</source>
        <translation>ED 14 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Количество АПВ</source>
        <translation>ED 14 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Сброс АПВ</source>
        <translation>ED 14 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Разрешение АПВ</source>
        <translation>ED 14 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Действие</source>
        <translation>ED 15 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Тип</source>
        <translation>ED 15 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Функция</source>
        <translation>ED 15 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Сброс уставок</source>
        <translation>ED 15 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 15</source>
        <translation>ED 15</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Задержка активации</source>
        <translation>ED 15 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Задержка срабатывания</source>
        <translation>ED 15 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Задержка АПВ</source>
        <translation>ED 15 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Количество АПВ</source>
        <translation>ED 15 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Сброс АПВ</source>
        <translation>ED 15 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Разрешение АПВ</source>
        <translation>ED 15 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Действие</source>
        <translation>ED 16 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Тип</source>
        <translation>ED 16 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Функция</source>
        <translation>ED 16 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Сброс уставок</source>
        <translation>ED 16 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 16</source>
        <translation>ED 16</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Задержка активации</source>
        <translation>ED 16 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Задержка срабатывания</source>
        <translation>ED 16 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Задержка АПВ</source>
        <translation>ED 16 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Количество АПВ</source>
        <translation>ED 16 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Сброс АПВ</source>
        <translation>ED 16 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Разрешение АПВ</source>
        <translation>ED 16 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Действие</source>
        <translation>ED 17 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Тип</source>
        <translation>ED 17 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Функция</source>
        <translation>ED 17 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Сброс уставок</source>
        <translation>ED 17 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 17</source>
        <translation>ED 17</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Задержка активации</source>
        <translation>ED 17 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Задержка срабатывания</source>
        <translation>ED 17 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Задержка АПВ</source>
        <translation>ED 17 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Количество АПВ</source>
        <translation>ED 17 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Сброс АПВ</source>
        <translation>ED 17 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Разрешение АПВ</source>
        <translation>ED 17 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Действие</source>
        <translation>ED 18 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Тип</source>
        <translation>ED 18 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Функция</source>
        <translation>ED 18 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Сброс уставок</source>
        <translation>ED 18 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 18</source>
        <translation>ED 18</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Задержка активации</source>
        <translation>ED 18 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Задержка срабатывания</source>
        <translation>ED 18 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Задержка АПВ</source>
        <translation>ED 18 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Количество АПВ</source>
        <translation>ED 18 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Сброс АПВ</source>
        <translation>ED 18 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Разрешение АПВ</source>
        <translation>ED 18 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Действие</source>
        <translation>ED 19 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Тип</source>
        <translation>ED 19 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Функция</source>
        <translation>ED 19 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Сброс уставок</source>
        <translation>ED 19 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 19</source>
        <translation>ED 19</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Задержка активации</source>
        <translation>ED 19 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Задержка срабатывания</source>
        <translation>ED 19 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Задержка АПВ</source>
        <translation>ED 19 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Количество АПВ</source>
        <translation>ED 19 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Сброс АПВ</source>
        <translation>ED 19 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Разрешение АПВ</source>
        <translation>ED 19 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Действие</source>
        <translation>ED 20 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Тип</source>
        <translation>ED 20 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Функция</source>
        <translation>ED 20 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Сброс уставок</source>
        <translation>ED 20 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 20</source>
        <translation>ED 20</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Задержка активации</source>
        <translation>ED 20 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Задержка срабатывания</source>
        <translation>ED 20 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Задержка АПВ</source>
        <translation>ED 20 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Количество АПВ</source>
        <translation>ED 20 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Сброс АПВ</source>
        <translation>ED 20 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Разрешение АПВ</source>
        <translation>ED 20 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Действие</source>
        <translation>ED 21 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Тип</source>
        <translation>ED 21 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Функция</source>
        <translation>ED 21 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Сброс уставок</source>
        <translation>ED 21 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 21</source>
        <translation>ED 21</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Задержка активации</source>
        <translation>ED 21 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Задержка срабатывания</source>
        <translation>ED 21 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Задержка АПВ</source>
        <translation>ED 21 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Количество АПВ</source>
        <translation>ED 21 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Сброс АПВ</source>
        <translation>ED 21 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Разрешение АПВ</source>
        <translation>ED 21 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Действие</source>
        <translation>ED 22 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Тип</source>
        <translation>ED 22 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Функция</source>
        <translation>ED 22 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Сброс уставок</source>
        <translation>ED 22 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 22</source>
        <translation>ED 22</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Задержка активации</source>
        <translation>ED 22 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Задержка срабатывания</source>
        <translation>ED 22 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Задержка АПВ</source>
        <translation>ED 22 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Количество АПВ</source>
        <translation>ED 22 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Сброс АПВ</source>
        <translation>ED 22 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Разрешение АПВ</source>
        <translation>ED 22 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Действие</source>
        <translation>ED 23 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Тип</source>
        <translation>ED 23 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Функция</source>
        <translation>ED 23 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Сброс уставок</source>
        <translation>ED 23 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 23</source>
        <translation>ED 23</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Задержка активации</source>
        <translation>ED 23 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Задержка срабатывания</source>
        <translation>ED 23 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Задержка АПВ</source>
        <translation>ED 23 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Количество АПВ</source>
        <translation>ED 23 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Сброс АПВ</source>
        <translation>ED 23 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Разрешение АПВ</source>
        <translation>ED 23 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Действие</source>
        <translation>ED 24 Acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Тип</source>
        <translation>ED 24 Tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Функция</source>
        <translation>ED 24 Función</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Сброс уставок</source>
        <translation>ED 24 Valores por defecto</translation>
    </message>
    <message>
        <source>Цифр. вх. 24</source>
        <translation>ED 24</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Задержка активации</source>
        <translation>ED 24 Retardo de activación</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Задержка срабатывания</source>
        <translation>ED 24 Retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Задержка АПВ</source>
        <translation>ED 24 Retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Количество АПВ</source>
        <translation>ED 24 Número de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Сброс АПВ</source>
        <translation>ED 24 Reposición de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Разрешение АПВ</source>
        <translation>ED 24 Permiso de rearranque</translation>
    </message>
    <message>
        <source>Спецалгоритмы Источник давления</source>
        <translation>Algoritmos especiales Fuente de presión</translation>
    </message>
    <message>
        <source>Температура на приёме Задержка активации</source>
        <translation>Temperatura de admisión Retardo de activación</translation>
    </message>
    <message>
        <source>Температура на приёме Задержка срабатывания</source>
        <translation>Temperatura de admisión Retardo de disparo</translation>
    </message>
    <message>
        <source>Температура на приёме Задержка АПВ</source>
        <translation>Temperatura de admisión Retardo de rearranque</translation>
    </message>
    <message>
        <source>Температура на приёме Количество АПВ</source>
        <translation>Temperatura de admisión Número de rearranques</translation>
    </message>
    <message>
        <source>Температура на приёме Сброс АПВ</source>
        <translation>Temperatura de admisión Reposición de rearranques</translation>
    </message>
    <message>
        <source>Температура на приёме Уставка останова</source>
        <translation>Temperatura de admisión Consigna de disparo</translation>
    </message>
    <message>
        <source>Температура на приёме Уставка АПВ</source>
        <translation>Temperatura de admisión Consigna de rearranque</translation>
    </message>
    <message>
        <source>Температура на приёме Разрешение АПВ</source>
        <translation>Temperatura de admisión Permiso de rearranque</translation>
    </message>
    <message>
        <source>Температура на приёме Сброс уставок</source>
        <translation>Temperatura de admisión Valores por defecto</translation>
    </message>
    <message>
        <source>Перегруз двигателя Уставка 2</source>
        <translation>Sobrecarga del motor Consigna 2</translation>
    </message>
    <message>
        <source>Недогруз двигателя Уставка 2</source>
        <translation>Subcarga del motor Consigna 2</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Нач. частота</source>
        <translation>Cambio suave de frec. Frec. inicial</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Время шага</source>
        <translation>Cambio suave de frec. T. de paso</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Pmax критическое</source>
        <translation>Presión de admisión de la bomba Pmax crítica</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Тип уставки</source>
        <translation>Presión de admisión de la bomba Tipo de consigna</translation>
    </message>
    <message>
        <source>Корректировки измерений</source>
        <translation>Correcciones de medición</translation>
    </message>
    <message>
        <source>ЧРП Тип измерения тока</source>
        <translation>VDF Medición de corriente</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Задержка активации</source>
        <translation>Pérdida de enlace del sensor Retardo de activación</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Задержка срабатывания</source>
        <translation>Pérdida de enlace del sensor Retardo de disparo</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Задержка АПВ</source>
        <translation>Pérdida de enlace del sensor Retardo de rearranque</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Количество АПВ</source>
        <translation>Pérdida de enlace del sensor Número de rearranques</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Сброс АПВ</source>
        <translation>Pérdida de enlace del sensor Reposición de rearranques</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Разрешение АПВ</source>
        <translation>Pérdida de enlace del sensor Permiso de rearranque</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Сброс уставок</source>
        <translation>Pérdida de enlace del sensor Valores por defecto</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Защита по мин.</source>
        <translation>EA 1 Protección por mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Защита по мин.</source>
        <translation>EA 2 Protección por mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Защита по мин.</source>
        <translation>EA 3 Protección por mín.</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Защита по мин.</source>
        <translation>EA 4 Protección por mín.</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Имя</source>
        <translation>ED 1 Nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Имя</source>
        <translation>ED 2 Nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Имя</source>
        <translation>ED 3 Nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Имя</source>
        <translation>ED 4 Nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Имя</source>
        <translation>ED 7 Nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Имя</source>
        <translation>ED 8 Nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Имя</source>
        <translation>ED 9 Nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Имя</source>
        <translation>ED 10 Nombre</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Период измерения</source>
        <translation>Resistencia de aislamiento Período de medición</translation>
    </message>
    <message>
        <source>Запись аварийного архива</source>
        <translation>Registro de alarma</translation>
    </message>
    <message>
        <source>ЧРП Компенсация мёртв. врем.</source>
        <translation>VDF Compens. tiempo muerto</translation>
    </message>
    <message>
        <source>ЧРП Частота (10028)</source>
        <translation>VDF Frecuencia (10028)</translation>
    </message>
    <message>
        <source>U/f точка 1 Напряжение</source>
        <translation>U/f punto 1 Tensión</translation>
    </message>
    <message>
        <source>U/f точка 1 Частота</source>
        <translation>U/f punto 1 Frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 2 Напряжение</source>
        <translation>U/f punto 2 Tensión</translation>
    </message>
    <message>
        <source>U/f точка 2 Частота</source>
        <translation>U/f punto 2 Frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 3 Напряжение</source>
        <translation>U/f punto 3 Tensión</translation>
    </message>
    <message>
        <source>U/f точка 3 Частота</source>
        <translation>U/f punto 3 Frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 4 Напряжение</source>
        <translation>U/f punto 4 Tensión</translation>
    </message>
    <message>
        <source>U/f точка 4 Частота</source>
        <translation>U/f punto 4 Frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 5 Напряжение</source>
        <translation>U/f punto 5 Tensión</translation>
    </message>
    <message>
        <source>U/f точка 5 Частота</source>
        <translation>U/f punto 5 Frecuencia</translation>
    </message>
    <message>
        <source>U/f точка 6 Напряжение</source>
        <translation>U/f punto 6 Tensión</translation>
    </message>
    <message>
        <source>U/f точка 6 Частота</source>
        <translation>U/f punto 6 Frecuencia</translation>
    </message>
    <message>
        <source>ЧРП Предел т-ры IGBT</source>
        <translation>VDF Límite temp. IGBT</translation>
    </message>
    <message>
        <source>ЧРП Управление вентилятором</source>
        <translation>VDF Control del ventilador</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10046)</source>
        <translation>VDF Parámetro (10046)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10047)</source>
        <translation>VDF Parámetro (10047)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10049)</source>
        <translation>VDF Parámetro (10049)</translation>
    </message>
    <message>
        <source>ЧРП Обрыв входной фазы</source>
        <translation>VDF Pérdida fase de entrada</translation>
    </message>
    <message>
        <source>ЧРП Темп (10057)</source>
        <translation>VDF Rampa (10057)</translation>
    </message>
    <message>
        <source>ЧРП Кривая разгона</source>
        <translation>VDF Curva de aceleración</translation>
    </message>
    <message>
        <source>ЧРП Кривая торможения</source>
        <translation>VDF Curva de deceleración</translation>
    </message>
    <message>
        <source>Подхват Уставка тока</source>
        <translation>Arranque al vuelo Consigna corriente</translation>
    </message>
    <message>
        <source>Вект. Кп скорости</source>
        <translation>Vectorial Kp de velocidad</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10065)</source>
        <translation>VDF Parámetro (10065)</translation>
    </message>
    <message>
        <source>Вект. Кп тока</source>
        <translation>Vectorial Kp de corriente</translation>
    </message>
    <message>
        <source>Вект. Ти тока</source>
        <translation>Vectorial Ti de corriente</translation>
    </message>
    <message>
        <source>ЧРП Напряжение (10076)</source>
        <translation>VDF Tensión (10076)</translation>
    </message>
    <message>
        <source>Вект. Уставка потока</source>
        <translation>Vectorial Consigna de flujo</translation>
    </message>
    <message>
        <source>ЧРП Частота (10079)</source>
        <translation>VDF Frecuencia (10079)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10081)</source>
        <translation>VDF Rampa (10081)</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Время</source>
        <translation>Protecciones hardware del VDF Tiempo</translation>
    </message>
    <message>
        <source>Вект. Пусковой ток</source>
        <translation>Vectorial Corriente arranque</translation>
    </message>
    <message>
        <source>Подавл. резонанса Метод</source>
        <translation>Supr. resonancia Método</translation>
    </message>
    <message>
        <source>Подавл. резонанса Усиление</source>
        <translation>Supr. resonancia Ganancia</translation>
    </message>
    <message>
        <source>ЧРП Частота (10092)</source>
        <translation>VDF Frecuencia (10092)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10093)</source>
        <translation>VDF Parámetro (10093)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10097)</source>
        <translation>VDF Parámetro (10097)</translation>
    </message>
    <message>
        <source>Подхват Нач. частота</source>
        <translation>Arranque al vuelo Frec. inicial</translation>
    </message>
    <message>
        <source>ЧРП Темп (10099)</source>
        <translation>VDF Rampa (10099)</translation>
    </message>
    <message>
        <source>ЧРП Время (10103)</source>
        <translation>VDF Tiempo (10103)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10104)</source>
        <translation>VDF Parámetro (10104)</translation>
    </message>
    <message>
        <source>ЧРП Время (10107)</source>
        <translation>VDF Tiempo (10107)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10110)</source>
        <translation>VDF Frecuencia (10110)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10123)</source>
        <translation>VDF Frecuencia (10123)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10130)</source>
        <translation>VDF Parámetro (10130)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10136)</source>
        <translation>VDF Corriente (10136)</translation>
    </message>
    <message>
        <source>Подхват Темп</source>
        <translation>Arranque al vuelo Rampa</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10143)</source>
        <translation>VDF Parámetro (10143)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10144)</source>
        <translation>VDF Parámetro (10144)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10145)</source>
        <translation>VDF Parámetro (10145)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10146)</source>
        <translation>VDF Parámetro (10146)</translation>
    </message>
    <message>
        <source>Темп торможения</source>
        <translation>Rampa de deceleración</translation>
    </message>
    <message>
        <source>U/f точка 7 Напряжение</source>
        <translation>U/f punto 7 Tensión</translation>
    </message>
    <message>
        <source>U/f точка 7 Частота</source>
        <translation>U/f punto 7 Frecuencia</translation>
    </message>
    <message>
        <source>ЧРП Коэф. датчика тока A</source>
        <translation>VDF Ganancia sensor corr. A</translation>
    </message>
    <message>
        <source>ЧРП Коэф. датчика тока B</source>
        <translation>VDF Ganancia sensor corr. B</translation>
    </message>
    <message>
        <source>ЧРП Коэф. датчика тока C</source>
        <translation>VDF Ganancia sensor corr. C</translation>
    </message>
    <message>
        <source>ЧРП Коэф. датчика напр. DC</source>
        <translation>VDF Ganancia sensor tensión CC</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10168)</source>
        <translation>VDF Parámetro (10168)</translation>
    </message>
    <message>
        <source>ЧРП Мёртвое время ШИМ</source>
        <translation>VDF Tiempo muerto PWM</translation>
    </message>
    <message>
        <source>ЧРП Напряжение (10173)</source>
        <translation>VDF Tensión (10173)</translation>
    </message>
    <message>
        <source>ЧРП Уровень МТЗ</source>
        <translation>VDF Nivel de sobrecorriente</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10176)</source>
        <translation>VDF Parámetro (10176)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10177)</source>
        <translation>VDF Parámetro (10177)</translation>
    </message>
    <message>
        <source>ЧРП Ограничение тока</source>
        <translation>VDF Límite de corriente</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Пусковое время</source>
        <translation>Protecciones hardware del VDF Tiempo de arranque</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10193)</source>
        <translation>VDF Parámetro (10193)</translation>
    </message>
    <message>
        <source>ЧРП Время (10197)</source>
        <translation>VDF Tiempo (10197)</translation>
    </message>
    <message>
        <source>ЧРП Предел пульсаций DC</source>
        <translation>VDF Límite de rizado CC</translation>
    </message>
    <message>
        <source>ЧРП Частота (10199)</source>
        <translation>VDF Frecuencia (10199)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10202)</source>
        <translation>VDF Rampa (10202)</translation>
    </message>
    <message>
        <source>ЧРП Время (10213)</source>
        <translation>VDF Tiempo (10213)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10215)</source>
        <translation>VDF Rampa (10215)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10217)</source>
        <translation>VDF Parámetro (10217)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10218)</source>
        <translation>VDF Corriente (10218)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10219)</source>
        <translation>VDF Parámetro (10219)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10220)</source>
        <translation>VDF Parámetro (10220)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10222)</source>
        <translation>VDF Parámetro (10222)</translation>
    </message>
    <message>
        <source>ЧРП Процент (10226)</source>
        <translation>VDF Porcentaje (10226)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10227)</source>
        <translation>VDF Corriente (10227)</translation>
    </message>
    <message>
        <source>ЧРП Компенсация мёртв. врем. вкл.</source>
        <translation>VDF Comp. tiempo muerto act.</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Уставка останова</source>
        <translation>Protecciones hardware del VDF Consigna de disparo</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10233)</source>
        <translation>VDF Parámetro (10233)</translation>
    </message>
    <message>
        <source>ЧРП Скорость вентилятора</source>
        <translation>VDF Velocidad del ventilador</translation>
    </message>
    <message>
        <source>ЧРП Темп (10240)</source>
        <translation>VDF Rampa (10240)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10241)</source>
        <translation>VDF Corriente (10241)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10248)</source>
        <translation>VDF Frecuencia (10248)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10251)</source>
        <translation>VDF Parámetro (10251)</translation>
    </message>
    <message>
        <source>ЧРП Время (10253)</source>
        <translation>VDF Tiempo (10253)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10262)</source>
        <translation>VDF Frecuencia (10262)</translation>
    </message>
    <message>
        <source>Подхват Скорость поиска</source>
        <translation>Arranque al vuelo Velocidad búsqueda</translation>
    </message>
    <message>
        <source>ЧРП Время (10265)</source>
        <translation>VDF Tiempo (10265)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10272)</source>
        <translation>VDF Parámetro (10272)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10281)</source>
        <translation>VDF Parámetro (10281)</translation>
    </message>
    <message>
        <source>ЧРП Режим торможения</source>
        <translation>VDF Modo de frenado</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10308)</source>
        <translation>VDF Parámetro (10308)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10323)</source>
        <translation>VDF Parámetro (10323)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10329)</source>
        <translation>VDF Parámetro (10329)</translation>
    </message>
    <message>
        <source>ЧРП Напряжение (10331)</source>
        <translation>VDF Tensión (10331)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10333)</source>
        <translation>VDF Parámetro (10333)</translation>
    </message>
    <message>
        <source>ЧРП Время (10336)</source>
        <translation>VDF Tiempo (10336)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10338)</source>
        <translation>VDF Parámetro (10338)</translation>
    </message>
    <message>
        <source>Вект. Компенсация скольжения</source>
        <translation>Vectorial Compens. deslizam.</translation>
    </message>
    <message>
        <source>Подавл. резонанса Канал 2</source>
        <translation>Supr. resonancia Canal 2</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10345)</source>
        <translation>VDF Parámetro (10345)</translation>
    </message>
    <message>
        <source>U/f точка 1 Огр. тока</source>
        <translation>U/f punto 1 Lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 2 Огр. тока</source>
        <translation>U/f punto 2 Lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 3 Огр. тока</source>
        <translation>U/f punto 3 Lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 4 Огр. тока</source>
        <translation>U/f punto 4 Lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 5 Огр. тока</source>
        <translation>U/f punto 5 Lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 6 Огр. тока</source>
        <translation>U/f punto 6 Lím. corriente</translation>
    </message>
    <message>
        <source>U/f точка 7 Огр. тока</source>
        <translation>U/f punto 7 Lím. corriente</translation>
    </message>
    <message>
        <source>ЧРП Напряжение (10360)</source>
        <translation>VDF Tensión (10360)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10362)</source>
        <translation>VDF Parámetro (10362)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10363)</source>
        <translation>VDF Corriente (10363)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10365)</source>
        <translation>VDF Parámetro (10365)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10367)</source>
        <translation>VDF Frecuencia (10367)</translation>
    </message>
    <message>
        <source>ЧРП Время (10375)</source>
        <translation>VDF Tiempo (10375)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10377)</source>
        <translation>VDF Parámetro (10377)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10386)</source>
        <translation>VDF Parámetro (10386)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10390)</source>
        <translation>VDF Parámetro (10390)</translation>
    </message>
    <message>
        <source>ЧРП Время (10402)</source>
        <translation>VDF Tiempo (10402)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10403)</source>
        <translation>VDF Parámetro (10403)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10405)</source>
        <translation>VDF Parámetro (10405)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10406)</source>
        <translation>VDF Rampa (10406)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10420)</source>
        <translation>VDF Frecuencia (10420)</translation>
    </message>
    <message>
        <source>ЧРП Процент (10429)</source>
        <translation>VDF Porcentaje (10429)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10440)</source>
        <translation>VDF Rampa (10440)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10451)</source>
        <translation>VDF Parámetro (10451)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10452)</source>
        <translation>VDF Parámetro (10452)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10453)</source>
        <translation>VDF Parámetro (10453)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10454)</source>
        <translation>VDF Parámetro (10454)</translation>
    </message>
    <message>
        <source>ЧРП Обрыв выходной фазы</source>
        <translation>VDF Pérdida fase de salida</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Уставка тока</source>
        <translation>Protecciones hardware del VDF Consigna de corriente</translation>
    </message>
    <message>
        <source>ЧРП Частота (10463)</source>
        <translation>VDF Frecuencia (10463)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10469)</source>
        <translation>VDF Parámetro (10469)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10473)</source>
        <translation>VDF Parámetro (10473)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10474)</source>
        <translation>VDF Parámetro (10474)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10476)</source>
        <translation>VDF Parámetro (10476)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10488)</source>
        <translation>VDF Frecuencia (10488)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10494)</source>
        <translation>VDF Parámetro (10494)</translation>
    </message>
    <message>
        <source>Подхват Порог обнаружения</source>
        <translation>Arranque al vuelo Umbral de detección</translation>
    </message>
    <message>
        <source>ЧРП Частота (10503)</source>
        <translation>VDF Frecuencia (10503)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10506)</source>
        <translation>VDF Parámetro (10506)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10511)</source>
        <translation>VDF Corriente (10511)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10518)</source>
        <translation>VDF Rampa (10518)</translation>
    </message>
    <message>
        <source>Пониженное напряжение Работа при провале</source>
        <translation>Subtensión Paso por hueco</translation>
    </message>
    <message>
        <source>Источник управления ЧРП</source>
        <translation>Fuente de control del VDF</translation>
    </message>
    <message>
        <source>ЧРП Фильтр измерения тока</source>
        <translation>VDF Filtro de corriente</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10532)</source>
        <translation>VDF Parámetro (10532)</translation>
    </message>
    <message>
        <source>ЧРП Тормозной прерыватель</source>
        <translation>VDF Chopper de frenado</translation>
    </message>
    <message>
        <source>ЧРП Кол-во модулей инвертора</source>
        <translation>VDF Módulos del inversor</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10537)</source>
        <translation>VDF Parámetro (10537)</translation>
    </message>
    <message>
        <source>Сброс прокси ЧРП</source>
        <translation>Reset del proxy VDF</translation>
    </message>
    <message>
        <source>Блокировка двери Действие</source>
        <translation>Bloqueo de puerta Acción</translation>
    </message>
    <message>
        <source>Автонастройка С вращением</source>
        <translation>Autoajuste Prueba con giro</translation>
    </message>
    <message>
        <source>ЧРП Тип входного модуля</source>
        <translation>VDF Tipo de módulo de entrada</translation>
    </message>
    <message>
        <source>ЧРП Ток утечки на землю</source>
        <translation>VDF Corriente falla a tierra</translation>
    </message>
    <message>
        <source>ЧРП Реакция на КЗ на землю</source>
        <translation>VDF Reacción falla a tierra</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Задержка пуска</source>
        <translation>Protecciones hardware del VDF Retardo de arranque</translation>
    </message>
    <message>
        <source>ЧРП Тип выходного модуля</source>
        <translation>VDF Tipo módulo de salida</translation>
    </message>
    <message>
        <source>ЧРП Темп (10549)</source>
        <translation>VDF Rampa (10549)</translation>
    </message>
    <message>
        <source>Пониженное напряжение Защита ЧРП</source>
        <translation>Subtensión Por VDF</translation>
    </message>
    <message>
        <source>ТМС Параметр (15022)</source>
        <translation>Sensor Parámetro (15022)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15056)</source>
        <translation>Sensor Parámetro (15056)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15057)</source>
        <translation>Sensor Parámetro (15057)</translation>
    </message>
    <message>
        <source>ТМС Время (15060)</source>
        <translation>Sensor Tiempo (15060)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15062)</source>
        <translation>Sensor Parámetro (15062)</translation>
    </message>
    <message>
        <source>ТМС Давление (15072)</source>
        <translation>Sensor Presión (15072)</translation>
    </message>
    <message>
        <source>ТМС Температура (15084)</source>
        <translation>Sensor Temperatura (15084)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15098)</source>
        <translation>Sensor Parámetro (15098)</translation>
    </message>
    <message>
        <source>ТМС Температура (15104)</source>
        <translation>Sensor Temperatura (15104)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15107)</source>
        <translation>Sensor Parámetro (15107)</translation>
    </message>
    <message>
        <source>ТМС Время (15111)</source>
        <translation>Sensor Tiempo (15111)</translation>
    </message>
    <message>
        <source>ТМС Время (15129)</source>
        <translation>Sensor Tiempo (15129)</translation>
    </message>
    <message>
        <source>СЭ Параметр (20003)</source>
        <translation>Medidor Parámetro (20003)</translation>
    </message>
    <message>
        <source>СЭ Параметр (20045)</source>
        <translation>Medidor Parámetro (20045)</translation>
    </message>
    <message>
        <source>Цифровой вход 8</source>
        <translation>Entrada digital 8</translation>
    </message>
    <message>
        <source>Цифровой вход 1</source>
        <translation>Entrada digital 1</translation>
    </message>
    <message>
        <source>Цифровой вход 2</source>
        <translation>Entrada digital 2</translation>
    </message>
    <message>
        <source>Цифровой вход 3</source>
        <translation>Entrada digital 3</translation>
    </message>
    <message>
        <source>Цифровой вход 4</source>
        <translation>Entrada digital 4</translation>
    </message>
    <message>
        <source>Нет питания сети</source>
        <translation>Sin tensión de red</translation>
    </message>
    <message>
        <source>Цифровой вход 7</source>
        <translation>Entrada digital 7</translation>
    </message>
    <message>
        <source>Цифровой вход 9</source>
        <translation>Entrada digital 9</translation>
    </message>
    <message>
        <source>Цифровой вход 10</source>
        <translation>Entrada digital 10</translation>
    </message>
    <message>
        <source>Перегруз двигателя (защита ЧРП)</source>
        <translation>Sobrecarga del motor (protección VDF)</translation>
    </message>
    <message>
        <source>Пониженное напряжение (защита ЧРП)</source>
        <translation>Subtensión (protección VDF)</translation>
    </message>
    <message>
        <source>Предел тока двигателя (защита ЧРП)</source>
        <translation>Límite de corriente (protección VDF)</translation>
    </message>
    <message>
        <source>Повышенное напряжение (защита ЧРП)</source>
        <translation>Sobretensión (protección VDF)</translation>
    </message>
    <message>
        <source>Низкое напряжение шины (защита ЧРП)</source>
        <translation>Tensión de bus baja (protección VDF)</translation>
    </message>
    <message>
        <source>Цифровой вход 13</source>
        <translation>Entrada digital 13</translation>
    </message>
    <message>
        <source>Цифровой вход 14</source>
        <translation>Entrada digital 14</translation>
    </message>
    <message>
        <source>Цифровой вход 15</source>
        <translation>Entrada digital 15</translation>
    </message>
    <message>
        <source>Цифровой вход 16</source>
        <translation>Entrada digital 16</translation>
    </message>
    <message>
        <source>Цифровой вход 17</source>
        <translation>Entrada digital 17</translation>
    </message>
    <message>
        <source>Цифровой вход 18</source>
        <translation>Entrada digital 18</translation>
    </message>
    <message>
        <source>Цифровой вход 19</source>
        <translation>Entrada digital 19</translation>
    </message>
    <message>
        <source>Цифровой вход 20</source>
        <translation>Entrada digital 20</translation>
    </message>
    <message>
        <source>Цифровой вход 21</source>
        <translation>Entrada digital 21</translation>
    </message>
    <message>
        <source>Цифровой вход 22</source>
        <translation>Entrada digital 22</translation>
    </message>
    <message>
        <source>Цифровой вход 23</source>
        <translation>Entrada digital 23</translation>
    </message>
    <message>
        <source>Цифровой вход 24</source>
        <translation>Entrada digital 24</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД (защита ЧРП)</source>
        <translation>Pérdida de sincronismo MIP (protección VDF)</translation>
    </message>
    <message>
        <source>Включение питания</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Обновление ПО</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Турбинное вращение. Начало</source>
        <translation>Giro inverso. Inicio</translation>
    </message>
    <message>
        <source>Турбинное вращение. Окончание</source>
        <translation>Giro inverso. Fin</translation>
    </message>
    <message>
        <source>Восстановление связи с ЧРП</source>
        <translation>Enlace con VDF restablecido</translation>
    </message>
    <message>
        <source>Восстановление связи с ТМС</source>
        <translation>Enlace con sensor de fondo restablecido</translation>
    </message>
    <message>
        <source>Потеря связи со счётчиком</source>
        <translation>Enlace con contador perdido</translation>
    </message>
    <message>
        <source>Восстановление связи со счётчиком</source>
        <translation>Enlace con contador restablecido</translation>
    </message>
    <message>
        <source>Отключение ТМС</source>
        <translation>Sensor de fondo desconectado</translation>
    </message>
    <message>
        <source>Отключение ЧРП</source>
        <translation>VDF desconectado</translation>
    </message>
    <message>
        <source>Отключение СЭ</source>
        <translation>Contador desconectado</translation>
    </message>
    <message>
        <source>Установка даты и времени</source>
        <translation>Fecha y hora ajustadas</translation>
    </message>
    <message>
        <source>Удаление архивов</source>
        <translation>Registros borrados</translation>
    </message>
    <message>
        <source>Удаление служебных архивов</source>
        <translation>Registros de servicio borrados</translation>
    </message>
    <message>
        <source>Режим работы: Ручной</source>
        <translation>Modo: Manual</translation>
    </message>
    <message>
        <source>Режим работы: Автоматический</source>
        <translation>Modo: Automático</translation>
    </message>
    <message>
        <source>Режим работы: По программе</source>
        <translation>Modo: Programado</translation>
    </message>
    <message>
        <source>Сброс блокировки оператором</source>
        <translation>Desbloqueo por operador</translation>
    </message>
    <message>
        <source>Автоадаптация к ТМПН векторного управления. Ошибка</source>
        <translation>Autoadaptación al transformador. Error</translation>
    </message>
    <message>
        <source>Автоадаптация. Начало</source>
        <translation>Autoadaptación. Inicio</translation>
    </message>
    <message>
        <source>Раскачка. Начало</source>
        <translation>Arranque oscilante. Inicio</translation>
    </message>
    <message>
        <source>Раскачка. Завершение</source>
        <translation>Arranque oscilante. Fin</translation>
    </message>
    <message>
        <source>Толчковый. Начало</source>
        <translation>Arranque por impulsos. Inicio</translation>
    </message>
    <message>
        <source>Толчковый. Завершение</source>
        <translation>Arranque por impulsos. Fin</translation>
    </message>
    <message>
        <source>Толчковый. Прервано</source>
        <translation>Arranque por impulsos. Interrumpido</translation>
    </message>
    <message>
        <source>Подхват. Начало</source>
        <translation>Arranque al vuelo. Inicio</translation>
    </message>
    <message>
        <source>Подхват. Завершение</source>
        <translation>Arranque al vuelo. Fin</translation>
    </message>
    <message>
        <source>Подхват. Ошибка</source>
        <translation>Arranque al vuelo. Error</translation>
    </message>
    <message>
        <source>Пропуск F. Начало</source>
        <translation>Salto de frecuencia. Inicio</translation>
    </message>
    <message>
        <source>Пропуск F. Завершение</source>
        <translation>Salto de frecuencia. Fin</translation>
    </message>
    <message>
        <source>Синхронизация. Начало</source>
        <translation>Sincronización. Inicio</translation>
    </message>
    <message>
        <source>Синхронизация. Завершение</source>
        <translation>Sincronización. Fin</translation>
    </message>
    <message>
        <source>Синхронизация. Ошибка</source>
        <translation>Sincronización. Error</translation>
    </message>
    <message>
        <source>Прямой пуск. Начало</source>
        <translation>Arranque directo. Inicio</translation>
    </message>
    <message>
        <source>Прямой пуск. Завершение</source>
        <translation>Arranque directo. Fin</translation>
    </message>
    <message>
        <source>Толчковый. Ошибка</source>
        <translation>Arranque por impulsos. Error</translation>
    </message>
    <message>
        <source>Раскачка. Ошибка</source>
        <translation>Arranque oscilante. Error</translation>
    </message>
    <message>
        <source>Раскачка. Прервано</source>
        <translation>Arranque oscilante. Interrumpido</translation>
    </message>
    <message>
        <source>Пркч. Начало</source>
        <translation>Salto de resonancia. Inicio</translation>
    </message>
    <message>
        <source>Пркч. Завершение</source>
        <translation>Salto de resonancia. Fin</translation>
    </message>
    <message>
        <source>Пркч. Прервано</source>
        <translation>Salto de resonancia. Interrumpido</translation>
    </message>
    <message>
        <source>Пуск с увеличенным моментом. Начало</source>
        <translation>Arranque con par elevado. Inicio</translation>
    </message>
    <message>
        <source>Пуск с увеличенным моментом. Завершение</source>
        <translation>Arranque con par elevado. Fin</translation>
    </message>
    <message>
        <source>Пуск с увеличенным моментом. Ошибка</source>
        <translation>Arranque con par elevado. Error</translation>
    </message>
    <message>
        <source>Отказ датчиков ТМС</source>
        <translation>Fallo de sensores de fondo</translation>
    </message>
    <message>
        <source>Датчик давления на приёме насоса исправен</source>
        <translation>Sensor de presión de admisión OK</translation>
    </message>
    <message>
        <source>Датчик температуры на приёме исправен</source>
        <translation>Sensor de temperatura de admisión OK</translation>
    </message>
    <message>
        <source>Датчик температуры обмотки исправен</source>
        <translation>Sensor de temperatura del devanado OK</translation>
    </message>
    <message>
        <source>Датчик температуры масла исправен</source>
        <translation>Sensor de temperatura del aceite OK</translation>
    </message>
    <message>
        <source>Датчик вибрации по оси X исправен</source>
        <translation>Sensor de vibración X OK</translation>
    </message>
    <message>
        <source>Датчик вибрации по оси Y исправен</source>
        <translation>Sensor de vibración Y OK</translation>
    </message>
    <message>
        <source>Датчик вибрации по оси Z исправен</source>
        <translation>Sensor de vibración Z OK</translation>
    </message>
    <message>
        <source>Датчик давления на выкиде исправен</source>
        <translation>Sensor de presión de descarga OK</translation>
    </message>
    <message>
        <source>Отказ датчика тока утечки</source>
        <translation>Fallo del sensor de fuga</translation>
    </message>
    <message>
        <source>Датчик тока утечки исправен</source>
        <translation>Sensor de corriente de fuga OK</translation>
    </message>
    <message>
        <source>Датчик температуры на выкиде исправен</source>
        <translation>Sensor de temperatura de descarga OK</translation>
    </message>
    <message>
        <source>Датчик расхода исправен</source>
        <translation>Sensor de caudal OK</translation>
    </message>
    <message>
        <source>Отказ датчика сопротивления изоляции</source>
        <translation>Fallo del sensor de aislamiento</translation>
    </message>
    <message>
        <source>Датчик сопротивления изоляции исправен</source>
        <translation>Sensor de aislamiento OK</translation>
    </message>
    <message>
        <source>Подключение внешнего носителя</source>
        <translation>Medio externo conectado</translation>
    </message>
    <message>
        <source>Отключение внешнего носителя</source>
        <translation>Medio externo retirado</translation>
    </message>
    <message>
        <source>Сохранение уставок на носитель</source>
        <translation>Ajustes guardados en medio</translation>
    </message>
    <message>
        <source>Загрузка уставок с носителя</source>
        <translation>Ajustes cargados del medio</translation>
    </message>
    <message>
        <source>Сброс уставок к заводским</source>
        <translation>Ajustes de fábrica restaurados</translation>
    </message>
    <message>
        <source>Подтверждение параметров в мастере настроек</source>
        <translation>Parámetros confirmados en asistente</translation>
    </message>
    <message>
        <source>Сброс подтверждения параметров</source>
        <translation>Confirmación de parámetros anulada</translation>
    </message>
    <message>
        <source>Открытие двери</source>
        <translation>Puerta abierta</translation>
    </message>
    <message>
        <source>Закрытие двери</source>
        <translation>Puerta cerrada</translation>
    </message>
    <message>
        <source>Вход с паролем</source>
        <translation>Acceso con contraseña</translation>
    </message>
    <message>
        <source>Неверный пароль</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Смена пароля</source>
        <translation>Contraseña cambiada</translation>
    </message>
    <message>
        <source>Сброс пароля</source>
        <translation>Contraseña restablecida</translation>
    </message>
    <message>
        <source>Блокировка ввода пароля</source>
        <translation>Entrada de contraseña bloqueada</translation>
    </message>
    <message>
        <source>Работа от ИБП</source>
        <translation>Funcionando con SAI</translation>
    </message>
    <message>
        <source>Восстановление питания от сети</source>
        <translation>Red restablecida</translation>
    </message>
    <message>
        <source>Разряд ИБП</source>
        <translation>SAI descargado</translation>
    </message>
    <message>
        <source>Останов по программе</source>
        <translation>Parada programada</translation>
    </message>
    <message>
        <source>Пуск по программе</source>
        <translation>Arranque programado</translation>
    </message>
    <message>
        <source>Останов двигателя</source>
        <translation>Parada del motor</translation>
    </message>
    <message>
        <source>Периодический режим. Пуск</source>
        <translation>Modo periódico. Arranque</translation>
    </message>
    <message>
        <source>Периодический режим. Останов</source>
        <translation>Modo periódico. Parada</translation>
    </message>
    <message>
        <source>Чередование частот. Начало</source>
        <translation>Alternancia de frecuencias. Inicio</translation>
    </message>
    <message>
        <source>Чередование частот. Завершение</source>
        <translation>Alternancia de frecuencias. Fin</translation>
    </message>
    <message>
        <source>Поддержание параметра. Начало</source>
        <translation>Mantenimiento de parámetro. Inicio</translation>
    </message>
    <message>
        <source>Поддержание параметра. Завершение</source>
        <translation>Mantenimiento de parámetro. Fin</translation>
    </message>
    <message>
        <source>Откачка газа. Начало</source>
        <translation>Bombeo de gas. Inicio</translation>
    </message>
    <message>
        <source>Откачка газа. Завершение</source>
        <translation>Bombeo de gas. Fin</translation>
    </message>
    <message>
        <source>Оптимизация напряжения. Начало</source>
        <translation>Optimización de tensión. Inicio</translation>
    </message>
    <message>
        <source>Оптимизация напряжения. Завершение</source>
        <translation>Optimización de tensión. Fin</translation>
    </message>
    <message>
        <source>Автонастройка. Начало</source>
        <translation>Autoajuste. Inicio</translation>
    </message>
    <message>
        <source>Автонастройка. Завершение</source>
        <translation>Autoajuste. Fin</translation>
    </message>
    <message>
        <source>Спецалгоритмы. Начало</source>
        <translation>Algoritmos especiales. Inicio</translation>
    </message>
    <message>
        <source>Спецалгоритмы. Завершение</source>
        <translation>Algoritmos especiales. Fin</translation>
    </message>
    <message>
        <source>Zazuvivi. Завершено</source>
        <translation>Zazuvivi. Terminado</translation>
    </message>
    <message>
        <source>Команда пуск двигателя</source>
        <translation>Orden de arranque del motor</translation>
    </message>
    <message>
        <source>Обновление ПО ЧРП</source>
        <translation>Actualización de software del VDF</translation>
    </message>
    <message>
        <source>Ручная запись аварийного архива</source>
        <translation>Registro de alarma manual</translation>
    </message>
    <message>
        <source>Отказ датчика давления на приёме насоса</source>
        <translation>Fallo del sensor de presión de admisión</translation>
    </message>
    <message>
        <source>Отказ датчика температуры на приёме</source>
        <translation>Fallo del sensor de temperatura de admisión</translation>
    </message>
    <message>
        <source>Отказ датчика температуры обмотки</source>
        <translation>Fallo del sensor de temperatura del devanado</translation>
    </message>
    <message>
        <source>Отказ датчика температуры масла</source>
        <translation>Fallo del sensor de temperatura del aceite</translation>
    </message>
    <message>
        <source>Отказ датчика вибрации по оси X</source>
        <translation>Fallo del sensor de vibración X</translation>
    </message>
    <message>
        <source>Отказ датчика вибрации по оси Y</source>
        <translation>Fallo del sensor de vibración Y</translation>
    </message>
    <message>
        <source>Отказ датчика вибрации по оси Z</source>
        <translation>Fallo del sensor de vibración Z</translation>
    </message>
    <message>
        <source>Отказ датчика давления на выкиде</source>
        <translation>Fallo del sensor de presión de descarga</translation>
    </message>
    <message>
        <source>Отказ датчика температуры на выкиде</source>
        <translation>Fallo del sensor de temperatura de descarga</translation>
    </message>
    <message>
        <source>Отказ датчика расхода</source>
        <translation>Fallo del sensor de caudal</translation>
    </message>
    <message>
        <source>Для перемещения используйте стрелки</source>
        <translation>Use las flechas para moverse</translation>
    </message>
    <message>
        <source>К</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ч</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Т</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Э</source>
        <translation>E</translation>
    </message>
    <message>
        <source>М-е</source>
        <translation>Cpo</translation>
    </message>
    <message>
        <source>куст</source>
        <translation>macolla</translation>
    </message>
    <message>
        <source>скв</source>
        <translation>pozo</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source> для запуска СУ</source>
        <translation> para arrancar la estación</translation>
    </message>
    <message>
        <source>ПУСК ЗАПРЕЩЕН</source>
        <translation>ARRANQUE DENEGADO</translation>
    </message>
    <message>
        <source>Необходимо подтвердить параметры в мастере настроек</source>
        <translation>Debe confirmar los ajustes en el asistente de configuración</translation>
    </message>
    <message>
        <source>Кнопка</source>
        <translation>Botón</translation>
    </message>
    <message>
        <source>заблокирована!</source>
        <translation>está bloqueado!</translation>
    </message>
    <message>
        <source>ОТКЛОНЕНИЕ ОТ РАБОЧИХ ПАРАМЕТРОВ</source>
        <translation>DESVIACIÓN DE LOS PARÁMETROS DE TRABAJO</translation>
    </message>
    <message>
        <source>Обновление ПО завершено!</source>
        <translation>¡Actualización del software completada!</translation>
    </message>
    <message>
        <source>Внимание!
</source>
        <translation>¡Atención!
</translation>
    </message>
    <message>
        <source>Необходимо провести автоадаптацию</source>
        <translation>Es necesario realizar la autoadaptación</translation>
    </message>
    <message>
        <source>Останов</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>В работе</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation>Salidas analógicas</translation>
    </message>
    <message>
        <source>Текущие параметры</source>
        <translation>Parámetros actuales</translation>
    </message>
    <message>
        <source>Оборудование</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Релейные выходы</source>
        <translation>Salidas de relé</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Защиты</source>
        <translation>Protecciones</translation>
    </message>
    <message>
        <source>Технологические настройки</source>
        <translation>Ajustes de proceso</translation>
    </message>
    <message>
        <source>Записная книжка</source>
        <translation>Cuaderno</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Режимы</source>
        <translation>Modos</translation>
    </message>
    <message>
        <source>Защиты по аналоговым входам</source>
        <translation>Protecciones por entradas analógicas</translation>
    </message>
    <message>
        <source>Защиты по цифровым входам</source>
        <translation>Protecciones por entradas digitales</translation>
    </message>
    <message>
        <source>Защиты по ТМС</source>
        <translation>Protecciones por sensor de fondo</translation>
    </message>
    <message>
        <source>Защиты по сети</source>
        <translation>Protecciones de red</translation>
    </message>
    <message>
        <source>Защиты двигателя</source>
        <translation>Protecciones del motor</translation>
    </message>
    <message>
        <source>Защиты прочие</source>
        <translation>Otras protecciones</translation>
    </message>
    <message>
        <source>Для изменения остановите двигатель!</source>
        <translation>¡Para cambiar, pare el motor!</translation>
    </message>
    <message>
        <source>Ожидание применения...</source>
        <translation>Esperando la aplicación...</translation>
    </message>
    <message>
        <source>Недостаточный уровень доступа!</source>
        <translation>¡Nivel de acceso insuficiente!</translation>
    </message>
    <message>
        <source>Неверный пароль!
Повторите попытку</source>
        <translation>¡Contraseña incorrecta!
Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Неверный пароль!
Повторите попытку через</source>
        <translation>¡Contraseña incorrecta!
Inténtelo de nuevo en</translation>
    </message>
    <message>
        <source>%1 [%2 ... %3]</source>
        <translation>%1 [%2 ... %3]</translation>
    </message>
    <message>
        <source>Диапазон допустимых значений</source>
        <translation>Rango de valores válidos</translation>
    </message>
    <message>
        <source>Снять блокировку</source>
        <translation>Quitar el bloqueo</translation>
    </message>
    <message>
        <source> для снятия блокировки</source>
        <translation> para quitar el bloqueo</translation>
    </message>
    <message>
        <source>Перед изменением даты и времени
Рекомендуем удалить архивы
Удалить архивы сейчас?</source>
        <translation>Antes de cambiar la fecha y la hora
recomendamos borrar los registros
¿Borrar los registros ahora?</translation>
    </message>
    <message>
        <source>Копирование архивов:</source>
        <translation>Copiando registros:</translation>
    </message>
    <message>
        <source>Копирование архивов завершено!</source>
        <translation>¡Copia de registros completada!</translation>
    </message>
    <message>
        <source>Обновление ПО ЧРП:</source>
        <translation>Actualización del software del VDF:</translation>
    </message>
    <message>
        <source>Обновление ЧРП завершено!</source>
        <translation>¡Actualización del VDF completada!</translation>
    </message>
    <message>
        <source>Обновление ПО:</source>
        <translation>Actualización del software:</translation>
    </message>
    <message>
        <source>АКТИВАЦИИ СПЕЦАЛГОРИТМОВ:</source>
        <translation>ACTIVACIONES DE ALGORITMOS ESPECIALES:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>прошло</source>
        <translation>transcurrido</translation>
    </message>
    <message>
        <source>Ожидание АПВ</source>
        <translation>Esperando el rearranque</translation>
    </message>
    <message>
        <source>ЗАПРЕЩЕНО</source>
        <translation>DENEGADO</translation>
    </message>
    <message>
        <source>Запрещ. параметр:</source>
        <translation>Parámetro que lo impide:</translation>
    </message>
    <message>
        <source>Работа по программе. Режим:</source>
        <translation>Operación por programa. Modo:</translation>
    </message>
    <message>
        <source>ПЕРИОДИЧЕСКИЙ</source>
        <translation>PERIÓDICO</translation>
    </message>
    <message>
        <source>текущее состояние:</source>
        <translation>estado actual:</translation>
    </message>
    <message>
        <source>ПАУЗА</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>ГАРАНТИРОВАННЫЙ ПУСК</source>
        <translation>ARRANQUE GARANTIZADO</translation>
    </message>
    <message>
        <source>Прошло:</source>
        <translation>Transcurrido:</translation>
    </message>
    <message>
        <source>Осталось:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Количество АПВ:</source>
        <translation>Número de rearranques:</translation>
    </message>
    <message>
        <source>Подключен USB накопитель</source>
        <translation>Unidad USB conectada</translation>
    </message>
    <message>
        <source>Копировать архив</source>
        <translation>Copiar registros</translation>
    </message>
    <message>
        <source>Обновить ПО</source>
        <translation>Actualizar el software</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Пароли</source>
        <translation>Contraseñas</translation>
    </message>
    <message>
        <source>Технолог</source>
        <translation>Tecnólogo</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Супер</source>
        <translation>Súper</translation>
    </message>
    <message>
        <source>Журнал событий</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Записать аварийный лог</source>
        <translation>Escribir el registro de alarmas</translation>
    </message>
    <message>
        <source>Будет перезаписан самый старый аварийных архив. Продолжить?</source>
        <translation>Se sobrescribirá el archivo de alarmas más antiguo. ¿Continuar?</translation>
    </message>
    <message>
        <source>Нет датчика</source>
        <translation>Sin sensor</translation>
    </message>
    <message>
        <source>Отказ датчика</source>
        <translation>Fallo del sensor</translation>
    </message>
    <message>
        <source>Текущие параметры ТМС</source>
        <translation>Valores del sensor de fondo</translation>
    </message>
    <message>
        <source>Разомкнут</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Замкнут</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Ан. вых. %1</source>
        <translation>SA %1</translation>
    </message>
    <message>
        <source>Цифр. вх. %1</source>
        <translation>ED %1</translation>
    </message>
    <message>
        <source>Закрыта</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Открыта</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Текущие параметры входов</source>
        <translation>Valores de entradas</translation>
    </message>
    <message>
        <source>Ан. вх. %1</source>
        <translation>EA %1</translation>
    </message>
    <message>
        <source>Ручной</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Модель: момент ПЭД</source>
        <translation>Modelo: par del motor</translation>
    </message>
    <message>
        <source>Угол нагрузки ПВЭД</source>
        <translation>Ángulo de carga del motor PM</translation>
    </message>
    <message>
        <source>Модель двигателя</source>
        <translation>Modelo del motor</translation>
    </message>
    <message>
        <source>Напряжение AB</source>
        <translation>Tensión AB</translation>
    </message>
    <message>
        <source>Текущие параметры двигателя</source>
        <translation>Valores del motor</translation>
    </message>
    <message>
        <source>Текущие параметры выхода</source>
        <translation>Valores de salida</translation>
    </message>
    <message>
        <source>Модель: коэф. мощности ТМПН</source>
        <translation>Modelo: factor de potencia del transformador</translation>
    </message>
    <message>
        <source>Модель выхода и ТМПН</source>
        <translation>Modelo de salida y transformador</translation>
    </message>
    <message>
        <source>Напряжение фазы A</source>
        <translation>Tensión fase A</translation>
    </message>
    <message>
        <source>Текущие параметры сети</source>
        <translation>Valores de la red</translation>
    </message>
    <message>
        <source>Текущие параметры ЧРП</source>
        <translation>Valores del VDF</translation>
    </message>
    <message>
        <source>До останова:</source>
        <translation>Hasta la parada:</translation>
    </message>
    <message>
        <source>До перехода на F2:</source>
        <translation>Hasta el cambio a F2:</translation>
    </message>
    <message>
        <source>До перехода на F1:</source>
        <translation>Hasta el cambio a F1:</translation>
    </message>
    <message>
        <source>До</source>
        <translation>Tiempo hasta</translation>
    </message>
    <message>
        <source>гарант.</source>
        <translation>garantizado</translation>
    </message>
    <message>
        <source>пуска:</source>
        <translation>arranque:</translation>
    </message>
    <message>
        <source>Запуск:</source>
        <translation>Arranque:</translation>
    </message>
    <message>
        <source>Периодический</source>
        <translation>Periódico</translation>
    </message>
    <message>
        <source>Гарант. пуск</source>
        <translation>Arranque gar.</translation>
    </message>
    <message>
        <source>Черед. F.</source>
        <translation>Alt. F.</translation>
    </message>
    <message>
        <source>ВНР</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Поддерж.</source>
        <translation>Mant.</translation>
    </message>
    <message>
        <source>Опт.U</source>
        <translation>Opt.U</translation>
    </message>
    <message>
        <source>Токоогр.</source>
        <translation>Lím. corr.</translation>
    </message>
    <message>
        <source>Пркч</source>
        <translation>Purga gas</translation>
    </message>
    <message>
        <source>Пркч РН</source>
        <translation>Purga reg.</translation>
    </message>
    <message>
        <source>(F1)</source>
        <translation>(F1)</translation>
    </message>
    <message>
        <source>(F2)</source>
        <translation>(F2)</translation>
    </message>
    <message>
        <source>(+)</source>
        <translation>(+)</translation>
    </message>
    <message>
        <source>(-)</source>
        <translation>(-)</translation>
    </message>
    <message>
        <source>(1)</source>
        <translation>(1)</translation>
    </message>
    <message>
        <source>(К)</source>
        <translation>(C)</translation>
    </message>
    <message>
        <source>(П)</source>
        <translation>(P)</translation>
    </message>
    <message>
        <source>(З)</source>
        <translation>(L)</translation>
    </message>
    <message>
        <source>Давления</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Темпер.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Следов.</source>
        <translation>Segu.</translation>
    </message>
    <message>
        <source>Технологические режимы</source>
        <translation>Modos de proceso</translation>
    </message>
    <message>
        <source>Удалить все архивы?</source>
        <translation>¿Borrar todos los registros?</translation>
    </message>
    <message>
        <source>Удаление архивов завершено!</source>
        <translation>¡Borrado de registros completado!</translation>
    </message>
    <message>
        <source>Значение вне диапазона</source>
        <translation>Valor fuera de rango</translation>
    </message>
    <message>
        <source>Нет связи с контроллером</source>
        <translation>Sin enlace con el controlador</translation>
    </message>
    <message>
        <source>Команда ОСТАНОВ будет отправлена при восстановлении связи</source>
        <translation>La orden de PARADA se enviará al restablecerse el enlace</translation>
    </message>
    <message>
        <source>Загрузка...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Сбросить уставки по умолчанию</source>
        <translation>Restablecer consignas por defecto</translation>
    </message>
    <message>
        <source>Мин. расход: кол-во АПВ</source>
        <translation>Caudal mín.: límite de rearranques</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: задерж. актив.</source>
        <translation>Desbal. corr. entrada: retardo de activación</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: задерж. срабат.</source>
        <translation>Desbal. corr. entrada: retardo de disparo</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: разреш. АПВ</source>
        <translation>Desbal. corr. motor: permiso de rearranque</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: кол-во АПВ</source>
        <translation>Desbal. corr. motor: límite de rearranques</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: сброс сч. АПВ</source>
        <translation>Desbal. corr. motor: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Дисб. напр.: кол-во АПВ</source>
        <translation>Desbal. tensión: límite de rearranques</translation>
    </message>
    <message>
        <source>Дисб. напр.: сброс сч. АПВ</source>
        <translation>Desbal. tensión: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: по углу</source>
        <translation>Desincron. MIP: por ángulo</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: задержка АПВ</source>
        <translation>Desincron. MIP: retardo de rearranque</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: кол-во АПВ</source>
        <translation>Desincron. MIP: límite de rearranques</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: сброс сч. АПВ</source>
        <translation>Desincron. MIP: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Перегруз (ЗП)</source>
        <translation>Protección de sobrecarga</translation>
    </message>
    <message>
        <source>Перегруз: уставка</source>
        <translation>Sobrecarga: consigna</translation>
    </message>
    <message>
        <source>Перегруз: задержка АПВ</source>
        <translation>Sobrecarga: retardo de rearranque</translation>
    </message>
    <message>
        <source>Повыш. напр.: разреш. АПВ</source>
        <translation>Sobretensión: permiso de rearranque</translation>
    </message>
    <message>
        <source>Давление на приеме насоса</source>
        <translation>Presión de admisión de la bomba</translation>
    </message>
    <message>
        <source>P на приёме: задерж. срабат.</source>
        <translation>Presión admisión: retardo de disparo</translation>
    </message>
    <message>
        <source>P на приёме: задержка АПВ</source>
        <translation>Presión admisión: retardo de rearranque</translation>
    </message>
    <message>
        <source>P на приёме: кол-во АПВ</source>
        <translation>Presión admisión: límite de rearranques</translation>
    </message>
    <message>
        <source>P на приёме: сброс сч. АПВ</source>
        <translation>Presión admisión: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation>Entrada analógica</translation>
    </message>
    <message>
        <source>Т-ра двиг.: задерж. срабат.</source>
        <translation>Temp. motor: retardo de disparo</translation>
    </message>
    <message>
        <source>Т-ра двиг.: задержка АПВ</source>
        <translation>Temp. motor: retardo de rearranque</translation>
    </message>
    <message>
        <source>Т-ра двиг.: кол-во АПВ</source>
        <translation>Temp. motor: límite de rearranques</translation>
    </message>
    <message>
        <source>Т-ра двиг.: сброс сч. АПВ</source>
        <translation>Temp. motor: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Недогруз: разреш. АПВ</source>
        <translation>Subcarga: permiso de rearranque</translation>
    </message>
    <message>
        <source>Недогруз: уставка</source>
        <translation>Subcarga: consigna</translation>
    </message>
    <message>
        <source>Недогруз: расчётная загрузка</source>
        <translation>Subcarga: carga calculada</translation>
    </message>
    <message>
        <source>Недогруз: сброс сч. АПВ</source>
        <translation>Subcarga: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Пониж. напр.: разреш. АПВ</source>
        <translation>Subtensión: permiso de rearranque</translation>
    </message>
    <message>
        <source>Вибрация: задерж. срабат.</source>
        <translation>Vibración: retardo de disparo</translation>
    </message>
    <message>
        <source>Вибрация: задержка АПВ</source>
        <translation>Vibración: retardo de rearranque</translation>
    </message>
    <message>
        <source>Вибрация: кол-во АПВ</source>
        <translation>Vibración: límite de rearranques</translation>
    </message>
    <message>
        <source>Вибрация: сброс сч. АПВ</source>
        <translation>Vibración: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: задерж. актив.</source>
        <translation>Prot. HW VDF: retardo activ.</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: задерж. срабат.</source>
        <translation>Prot. HW VDF: retardo disparo</translation>
    </message>
    <message>
        <source>Уставка останова</source>
        <translation>Consigna de parada</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Пусковое время</source>
        <translation>Tiempo de arranque</translation>
    </message>
    <message>
        <source>Защита от открытия двери</source>
        <translation>Protección por apertura de puerta</translation>
    </message>
    <message>
        <source>Защита от перегрева фильтра</source>
        <translation>Protección por sobrecalentamiento del filtro</translation>
    </message>
    <message>
        <source>Перегр. фильтра: разреш. АПВ</source>
        <translation>Sobrecal. filtro: permitir rearr.</translation>
    </message>
    <message>
        <source>Защита от превышения числа пусков</source>
        <translation>Protección por exceso de arranques</translation>
    </message>
    <message>
        <source>R изоляции до коррекции</source>
        <translation>R de aislamiento antes de corrección</translation>
    </message>
    <message>
        <source>Защита открытия двери станции</source>
        <translation>Protección por apertura de puerta</translation>
    </message>
    <message>
        <source>Защита от потери связи с ЧРП</source>
        <translation>Protección por pérdida de enlace con el VDF</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Тип входа</source>
        <translation>Tipo de entrada</translation>
    </message>
    <message>
        <source>Текущее значение</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Единицы измерения</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Режим min</source>
        <translation>Modo mín.</translation>
    </message>
    <message>
        <source>Разрешение АПВ</source>
        <translation>Rearranque permitido</translation>
    </message>
    <message>
        <source>Режим max</source>
        <translation>Modo máx.</translation>
    </message>
    <message>
        <source>Уставка min</source>
        <translation>Consigna mín.</translation>
    </message>
    <message>
        <source>Задержка активации</source>
        <translation>Retardo de activación</translation>
    </message>
    <message>
        <source>Задержка срабатывания</source>
        <translation>Retardo de disparo</translation>
    </message>
    <message>
        <source>Задержка АПВ</source>
        <translation>Retardo de rearranque</translation>
    </message>
    <message>
        <source>Сброс счётчика АПВ</source>
        <translation>Reinicio contador de rearr.</translation>
    </message>
    <message>
        <source>Цифровой вход</source>
        <translation>Entrada digital</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Функция</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Чередование частот</source>
        <translation>Alternancia de frecuencias</translation>
    </message>
    <message>
        <source>Черед. частот: частота F1</source>
        <translation>Altern. frec.: frecuencia F1</translation>
    </message>
    <message>
        <source>Черед. частот: время F2</source>
        <translation>Altern. frec.: tiempo F2</translation>
    </message>
    <message>
        <source>Черед. частот: задержка</source>
        <translation>Altern. frec.: retardo</translation>
    </message>
    <message>
        <source>Для включения режима остановите двигатель!</source>
        <translation>¡Para activar el modo, pare el motor!</translation>
    </message>
    <message>
        <source>Конфигурации</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию на USB носитель</source>
        <translation>Guardar configuración en USB</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию с USB носителя</source>
        <translation>Cargar configuración de USB</translation>
    </message>
    <message>
        <source>Сбросить все уставки по умолчанию</source>
        <translation>Restablecer todas las consignas</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию на USB накопитель?</source>
        <translation>¿Guardar configuración en memoria USB?</translation>
    </message>
    <message>
        <source>Сохранение конфигурации на USB накопитель...</source>
        <translation>Guardando configuración en memoria USB...</translation>
    </message>
    <message>
        <source>Для загрузки конфигурации остановите двигатель!</source>
        <translation>¡Para cargar la configuración, pare el motor!</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию с USB накопителя?</source>
        <translation>¿Cargar configuración de memoria USB?</translation>
    </message>
    <message>
        <source>Загрузка конфигурации с USB накопителя...</source>
        <translation>Cargando configuración de memoria USB...</translation>
    </message>
    <message>
        <source>Сбросить значения всех уставок по умолчанию?</source>
        <translation>¿Restablecer todas las consignas por defecto?</translation>
    </message>
    <message>
        <source>Ожидание</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Частота F1</source>
        <translation>Frecuencia F1</translation>
    </message>
    <message>
        <source>Частота F2</source>
        <translation>Frecuencia F2</translation>
    </message>
    <message>
        <source>Загрузка уставок из профиля</source>
        <comment>screen title</comment>
        <translation>Cargar ajustes del perfil</translation>
    </message>
    <message>
        <source>Профили для загрузки отсутствуют!
Необходимо сохранить хотя бы один профиль</source>
        <translation>¡No hay perfiles para cargar!
Guarde al menos un perfil</translation>
    </message>
    <message>
        <source>Для загрузки уставок остановите двигатель!</source>
        <translation>¡Para cargar consignas, pare el motor!</translation>
    </message>
    <message>
        <source>Загрузить уставки из профиля %1?</source>
        <translation>¿Cargar consignas del perfil %1?</translation>
    </message>
    <message>
        <source>Загрузка уставок из профиля %1...</source>
        <translation>Cargando consignas del perfil %1...</translation>
    </message>
    <message>
        <source>Настроить</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Периодика</source>
        <translation>Modo periódico</translation>
    </message>
    <message>
        <source>Программное изменение частоты (ВНР)</source>
        <translation>Rampa de frecuencia programada</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Понижение U</source>
        <translation>Bajada de U</translation>
    </message>
    <message>
        <source>Повышение U</source>
        <translation>Subida de U</translation>
    </message>
    <message>
        <source>1 цикл</source>
        <translation>1 ciclo</translation>
    </message>
    <message>
        <source>Опт. напр.: шаг</source>
        <translation>Optim. tensión: paso</translation>
    </message>
    <message>
        <source>Опт. напр.: мин. частота</source>
        <translation>Optim. tensión: frec. mín.</translation>
    </message>
    <message>
        <source>Периодика: время работы</source>
        <translation>Periódico: tiempo de marcha</translation>
    </message>
    <message>
        <source>Периодика: до пуска</source>
        <translation>Periódico: t. hasta arranque</translation>
    </message>
    <message>
        <source>Прокачка газа: обнаружение</source>
        <translation>Bombeo de gas: detección</translation>
    </message>
    <message>
        <source>Прокачка газа: частота F2</source>
        <translation>Bombeo de gas: frec. F2</translation>
    </message>
    <message>
        <source>Прокачка газа: время обнаруж.</source>
        <translation>Bombeo de gas: t. detección</translation>
    </message>
    <message>
        <source>Автоадаптация: R ТМПН</source>
        <translation>Autoadaptación: R transf.</translation>
    </message>
    <message>
        <source>Автоадаптация: предел R</source>
        <translation>Autoadaptación: límite R</translation>
    </message>
    <message>
        <source>Для включения режима выберите</source>
        <translation>Para activar el modo, elija</translation>
    </message>
    <message>
        <source>Векторное управление</source>
        <translation>Control vectorial</translation>
    </message>
    <message>
        <source>С увеличенным моментом</source>
        <translation>Par elevado</translation>
    </message>
    <message>
        <source>Увел. момент: предел тока</source>
        <translation>Par elevado: límite corriente</translation>
    </message>
    <message>
        <source>С раскачкой</source>
        <translation>Oscilante</translation>
    </message>
    <message>
        <source>Пуск с увеличенным моментом</source>
        <translation>Arranque con par elevado</translation>
    </message>
    <message>
        <source>Режимы пуска</source>
        <translation>Modos de arranque</translation>
    </message>
    <message>
        <source>Спецалгоритмы Zazuvivi</source>
        <translation>Algoritmos esp. Zazuvivi</translation>
    </message>
    <message>
        <source>Режим &quot;мягкого&quot; пуска</source>
        <translation>Modo de arranque suave</translation>
    </message>
    <message>
        <source>Подхват: напряжение поиска</source>
        <translation>Al vuelo: tensión de búsqueda</translation>
    </message>
    <message>
        <source>Толчковый: подъём момента</source>
        <translation>Impulsos: refuerzo de par</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 28</source>
        <translation>Alg. esp.: ajuste 28</translation>
    </message>
    <message>
        <source>Спецалг.: мин. расход</source>
        <translation>Alg. esp.: caudal mínimo</translation>
    </message>
    <message>
        <source>Спецалг.: макс. частота</source>
        <translation>Alg. esp.: frec. máxima</translation>
    </message>
    <message>
        <source>Спецалг.: точка 3</source>
        <translation>Alg. esp.: punto 3</translation>
    </message>
    <message>
        <source>Спецалг.: период проверки</source>
        <translation>Alg. esp.: período control</translation>
    </message>
    <message>
        <source>Резонанс: темп</source>
        <translation>Resonancia: rampa</translation>
    </message>
    <message>
        <source>Сохранение уставок в профиль</source>
        <comment>screen title</comment>
        <translation>Guardar ajustes en perfil</translation>
    </message>
    <message>
        <source>Сохранить уставки в профиль %1?</source>
        <translation>¿Guardar consignas en perfil %1?</translation>
    </message>
    <message>
        <source>Сохранение уставок в профиль %1...</source>
        <translation>Guardando consignas en perfil %1...</translation>
    </message>
    <message>
        <source>Мастер настроек</source>
        <translation>Asistente de configuración</translation>
    </message>
    <message>
        <source>ВНР: кон. частота</source>
        <translation>Puesta en rég.: frec. final</translation>
    </message>
    <message>
        <source>ВНР: время удержания</source>
        <translation>Puesta en rég.: t. retención</translation>
    </message>
    <message>
        <source>Ан. вх. 1: задерж. срабат.</source>
        <translation>EA 1: retardo de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 1: задержка АПВ</source>
        <translation>EA 1: retardo de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 1: кол-во АПВ</source>
        <translation>EA 1: límite de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 1: сброс сч. АПВ</source>
        <translation>EA 1: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Ан. вх. 2: задерж. срабат.</source>
        <translation>EA 2: retardo de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 2: задержка АПВ</source>
        <translation>EA 2: retardo de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 2: кол-во АПВ</source>
        <translation>EA 2: límite de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 2: сброс сч. АПВ</source>
        <translation>EA 2: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Ан. вх. 3: задерж. срабат.</source>
        <translation>EA 3: retardo de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 3: задержка АПВ</source>
        <translation>EA 3: retardo de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 3: кол-во АПВ</source>
        <translation>EA 3: límite de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 3: сброс сч. АПВ</source>
        <translation>EA 3: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Ан. вх. 4: задерж. срабат.</source>
        <translation>EA 4: retardo de disparo</translation>
    </message>
    <message>
        <source>Ан. вх. 4: задержка АПВ</source>
        <translation>EA 4: retardo de rearranque</translation>
    </message>
    <message>
        <source>Ан. вх. 4: кол-во АПВ</source>
        <translation>EA 4: límite de rearranques</translation>
    </message>
    <message>
        <source>Ан. вх. 4: сброс сч. АПВ</source>
        <translation>EA 4: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: задерж. срабат.</source>
        <translation>ED 1: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: задержка АПВ</source>
        <translation>ED 1: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: кол-во АПВ</source>
        <translation>ED 1: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: сброс сч. АПВ</source>
        <translation>ED 1: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: задерж. срабат.</source>
        <translation>ED 2: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: задержка АПВ</source>
        <translation>ED 2: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: кол-во АПВ</source>
        <translation>ED 2: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: сброс сч. АПВ</source>
        <translation>ED 2: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: задерж. срабат.</source>
        <translation>ED 3: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: задержка АПВ</source>
        <translation>ED 3: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: кол-во АПВ</source>
        <translation>ED 3: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: сброс сч. АПВ</source>
        <translation>ED 3: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: задерж. срабат.</source>
        <translation>ED 4: retardo de disparo</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: задержка АПВ</source>
        <translation>ED 4: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: кол-во АПВ</source>
        <translation>ED 4: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: сброс сч. АПВ</source>
        <translation>ED 4: reinicio cuenta rearr.</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: тип</source>
        <translation>ED 1: tipo</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: действие</source>
        <translation>ED 1: acción</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: действие</source>
        <translation>ED 2: acción</translation>
    </message>
    <message>
        <source>Ан. вх. 4: тип сигнала</source>
        <translation>EA 4: tipo de señal</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: действие</source>
        <translation>ED 7: acción</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 7</source>
        <translation>Protección ED 7</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: задержка АПВ</source>
        <translation>ED 7: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: кол-во АПВ</source>
        <translation>ED 7: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: задержка АПВ</source>
        <translation>ED 8: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: кол-во АПВ</source>
        <translation>ED 8: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: задержка АПВ</source>
        <translation>ED 9: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: кол-во АПВ</source>
        <translation>ED 9: límite de rearranques</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: задержка АПВ</source>
        <translation>ED 10: retardo de rearranque</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: кол-во АПВ</source>
        <translation>ED 10: límite de rearranques</translation>
    </message>
    <message>
        <source>Ан. вых. 4: значение</source>
        <translation>SA 4: valor</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: состояние</source>
        <translation>ED 15: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: состояние</source>
        <translation>ED 20: estado</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: функция</source>
        <translation>ED 13: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: функция</source>
        <translation>ED 14: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: функция</source>
        <translation>ED 15: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: функция</source>
        <translation>ED 16: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: функция</source>
        <translation>ED 17: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: функция</source>
        <translation>ED 18: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: функция</source>
        <translation>ED 19: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: функция</source>
        <translation>ED 20: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: функция</source>
        <translation>ED 21: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: функция</source>
        <translation>ED 22: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: функция</source>
        <translation>ED 23: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: функция</source>
        <translation>ED 24: función</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: имя</source>
        <translation>ED 4: nombre</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: имя</source>
        <translation>ED 10: nombre</translation>
    </message>
    <message>
        <source>Удаление архивов:</source>
        <translation>Borrando registros:</translation>
    </message>
    <message>
        <source>Удаление служебных архивов:</source>
        <translation>Borrando registros de servicio:</translation>
    </message>
    <message>
        <source>Сбросить уставки по умолчанию?</source>
        <translation>¿Restablecer consignas por defecto?</translation>
    </message>
    <message>
        <source>Значение 0 не подтверждает параметр.
Введите действительное значение</source>
        <translation>Un valor 0 no confirma el parámetro.
Introduzca el valor real</translation>
    </message>
    <message>
        <source>Связь с ТМС: запросы</source>
        <translation>Enlace sensor: solicitudes</translation>
    </message>
    <message>
        <source>Связь с ТМС: ошибки CRC</source>
        <translation>Enlace sensor: errores CRC</translation>
    </message>
    <message>
        <source>Связь с ТМС: исключения</source>
        <translation>Enlace sensor: excepciones</translation>
    </message>
    <message>
        <source>Вибрация Z</source>
        <translation>Vibración Z</translation>
    </message>
    <message>
        <source>Найдены файлы конфигурации ТМСН и ТМСП</source>
        <translation>Archivos de configuración encontrados para las unidades de superficie y de fondo</translation>
    </message>
    <message>
        <source>Найден файл конфигурации ТМСН</source>
        <translation>Archivo de configuración encontrado para la unidad de superficie</translation>
    </message>
    <message>
        <source>Найден файл конфигурации ТМСП</source>
        <translation>Archivo de configuración encontrado para la unidad de fondo</translation>
    </message>
    <message>
        <source>Файлы конфигурации не найдены</source>
        <translation>No se encontraron archivos de configuración</translation>
    </message>
    <message>
        <source>Конфигурация ТМС</source>
        <translation>Configuración del sensor</translation>
    </message>
    <message>
        <source>Найти файлы конфигурации на USB носителе</source>
        <translation>Buscar archivos de configuración en USB</translation>
    </message>
    <message>
        <source>Параметры связи ТМС</source>
        <translation>Enlace del sensor de fondo</translation>
    </message>
    <message>
        <source>Сбросить счётчики качества связи?</source>
        <translation>¿Reiniciar los contadores de calidad del enlace?</translation>
    </message>
    <message>
        <source>Сбросить счётчики</source>
        <translation>Reiniciar contadores</translation>
    </message>
    <message>
        <source>Параметры ТМС</source>
        <translation>Parámetros del sensor</translation>
    </message>
    <message>
        <source>Сбросить PICv2?</source>
        <translation>¿Resetear PICv2?</translation>
    </message>
    <message>
        <source>Двигатель</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Насос</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>Габарит</source>
        <translation>Tamaño del bastidor</translation>
    </message>
    <message>
        <source>Обороты</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>Не выбрано</source>
        <translation>No seleccionado</translation>
    </message>
    <message>
        <source>Мастер выбора двигателя</source>
        <translation>Asistente de selección del motor</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Нет данных</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Нет двигателя с заданными параметрами</source>
        <translation>Ningún motor coincide con los parámetros elegidos</translation>
    </message>
    <message>
        <source>Заданным параметрам соответствует несколько двигателей</source>
        <translation>Varios motores coinciden con los parámetros elegidos</translation>
    </message>
    <message>
        <source>Для применения параметров остановите двигатель!</source>
        <translation>¡Detenga el motor para aplicar los parámetros!</translation>
    </message>
    <message>
        <source>Запись параметров двигателя...</source>
        <translation>Escribiendo los parámetros del motor...</translation>
    </message>
    <message>
        <source>не более %1 %2</source>
        <translation>como máximo %1 %2</translation>
    </message>
    <message>
        <source>380 В</source>
        <translation>380 V</translation>
    </message>
    <message>
        <source>400 В</source>
        <translation>400 V</translation>
    </message>
    <message>
        <source>415 В</source>
        <translation>415 V</translation>
    </message>
    <message>
        <source>440 В</source>
        <translation>440 V</translation>
    </message>
    <message>
        <source>480 В</source>
        <translation>480 V</translation>
    </message>
    <message>
        <source>Без ТМПН</source>
        <translation>Sin transformador elevador</translation>
    </message>
    <message>
        <source>Масляный</source>
        <translation>En aceite</translation>
    </message>
    <message>
        <source>Сухой</source>
        <translation>Seco</translation>
    </message>
    <message>
        <source>Вручную</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Рекомендуемая</source>
        <translation>Recomendada</translation>
    </message>
    <message>
        <source>Через ТТ</source>
        <translation>Con TC</translation>
    </message>
    <message>
        <source>Нет связи</source>
        <translation>Sin enlace</translation>
    </message>
    <message>
        <source>Есть связь</source>
        <translation>Enlazado</translation>
    </message>
    <message>
        <source>Параметры связи счётчика электроэнергии</source>
        <translation>Enlace del medidor de energía</translation>
    </message>
    <message>
        <source>Счётчик электроэнергии</source>
        <translation>Medidor de energía</translation>
    </message>
    <message>
        <source>Адрес счётчика</source>
        <translation>Dirección del medidor</translation>
    </message>
    <message>
        <source>Общее время работы</source>
        <translation>Tiempo total de funcionamiento</translation>
    </message>
    <message>
        <source>Количество пусков</source>
        <translation>Número de arranques</translation>
    </message>
    <message>
        <source>Время работы после сброса</source>
        <translation>Tiempo de funcionamiento desde el restablecimiento</translation>
    </message>
    <message>
        <source>Время до пуска</source>
        <translation>Tiempo hasta el arranque</translation>
    </message>
    <message>
        <source>Время последнего пуска</source>
        <translation>Hora del último arranque</translation>
    </message>
    <message>
        <source>Версия ПО контроллера</source>
        <translation>Versión del software del controlador</translation>
    </message>
    <message>
        <source>Дата сборки ПО контроллера</source>
        <translation>Fecha de compilación del software del controlador</translation>
    </message>
    <message>
        <source>Скорость обмена</source>
        <translation>Velocidad de transmisión</translation>
    </message>
    <message>
        <source>Энергия после сброса</source>
        <translation>Energía desde el restablecimiento</translation>
    </message>
    <message>
        <source>Ан. вых. 2: тип</source>
        <translation>SA 2: tipo</translation>
    </message>
    <message>
        <source>Ан. вых. 3: значение</source>
        <translation>SA 3: valor</translation>
    </message>
    <message>
        <source>Ан. вых. 2: шкала max</source>
        <translation>SA 2: escala máx.</translation>
    </message>
    <message>
        <source>Ан. вых. 3: шкала max</source>
        <translation>SA 3: escala máx.</translation>
    </message>
    <message>
        <source>Связь с ЧРП: стоп-биты</source>
        <translation>Enlace VFD: bits de parada</translation>
    </message>
    <message>
        <source>ЧРП: макс. напряжение DC</source>
        <translation>VFD: tensión CC máx.</translation>
    </message>
    <message>
        <source>Рел. вых. 3: причина</source>
        <translation>Relé 3: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 12: причина</source>
        <translation>Relé 12: motivo</translation>
    </message>
    <message>
        <source>Рел. вых. 8: задержка</source>
        <translation>Relé 8: retardo</translation>
    </message>
    <message>
        <source>Рел. вых. 1: удержание</source>
        <translation>Relé 1: retención</translation>
    </message>
    <message>
        <source>Ток вх. фильтра</source>
        <translation>Corriente del filtro de entrada</translation>
    </message>
    <message>
        <source>Источник управления</source>
        <translation>Fuente de control</translation>
    </message>
    <message>
        <source>ЧРП: тип входного модуля</source>
        <translation>VFD: tipo de módulo de entrada</translation>
    </message>
    <message>
        <source>Энергия за месяц</source>
        <translation>Energía del mes</translation>
    </message>
    <message>
        <source>Любая</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Не синхр.</source>
        <translation>No sincr.</translation>
    </message>
    <message>
        <source>Норма</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Режим ВД</source>
        <translation>Modo motor PM</translation>
    </message>
    <message>
        <source>Fбаз</source>
        <translation>Fbase</translation>
    </message>
    <message>
        <source>Синхр. выкл</source>
        <translation>Sincr. desact.</translation>
    </message>
    <message>
        <source>Вращение</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Черед. фаз</source>
        <translation>Orden de fases</translation>
    </message>
    <message>
        <source>Uстаб</source>
        <translation>Uestab</translation>
    </message>
    <message>
        <source>ЧРП не готов</source>
        <translation>VFD no listo</translation>
    </message>
    <message>
        <source>Uбаз</source>
        <translation>Ubase</translation>
    </message>
    <message>
        <source>Гармонические</source>
        <translation>Armónicas</translation>
    </message>
    <message>
        <source>Действующее</source>
        <translation>Eficaz</translation>
    </message>
    <message>
        <source>Базовая</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Прочая</source>
        <translation>Otra</translation>
    </message>
    <message>
        <source>Момент</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>S-образная</source>
        <translation>Curva S</translation>
    </message>
    <message>
        <source>Постоянным током</source>
        <translation>Inyección de CC</translation>
    </message>
    <message>
        <source>Тормозным резистором</source>
        <translation>Resistencia de frenado</translation>
    </message>
    <message>
        <source>Пульт ЧРП</source>
        <translation>Teclado del VFD</translation>
    </message>
    <message>
        <source>Аналоговый выход</source>
        <translation>Salida analógica</translation>
    </message>
    <message>
        <source>Синхронизировать с сетью?</source>
        <translation>¿Sincronizar con la red?</translation>
    </message>
    <message>
        <source>Перейти с режима на режим?</source>
        <translation>¿Transferir entre modos?</translation>
    </message>
    <message>
        <source>Корректировка тока на входе</source>
        <translation>Corrección de corriente de entrada</translation>
    </message>
    <message>
        <source>Корректировка напряжения на входе</source>
        <translation>Corrección de tensión de entrada</translation>
    </message>
    <message>
        <source>Корректировка тока на выходе</source>
        <translation>Corrección de corriente de salida</translation>
    </message>
    <message>
        <source>Корректировка напряжения на выходе</source>
        <translation>Corrección de tensión de salida</translation>
    </message>
    <message>
        <source>Корректировка тока трансформатора</source>
        <translation>Corrección de corriente del transformador</translation>
    </message>
    <message>
        <source>Корректировка напряжения трансформатора</source>
        <translation>Corrección de tensión del transformador</translation>
    </message>
    <message>
        <source>Корректировка тока двигателя</source>
        <translation>Corrección de corriente del motor</translation>
    </message>
    <message>
        <source>Корректировка напряжения двигателя</source>
        <translation>Corrección de tensión del motor</translation>
    </message>
    <message>
        <source>Корректировка аналоговых входов</source>
        <translation>Corrección de entradas analógicas</translation>
    </message>
    <message>
        <source>Счётчики</source>
        <translation>Contadores</translation>
    </message>
    <message>
        <source>Сбросить все счётчики?</source>
        <translation>¿Restablecer todos los contadores?</translation>
    </message>
    <message>
        <source>Потребление активной электоэнергии</source>
        <translation>Consumo de energía activa</translation>
    </message>
    <message>
        <source>Сбросить потребленую активную электоэнергию?</source>
        <translation>¿Restablecer la energía activa consumida?</translation>
    </message>
    <message>
        <source>Сброс потреблёной активной электоэнергии</source>
        <translation>Restablecer la energía activa consumida</translation>
    </message>
    <message>
        <source>Фильтры</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Защита по перегреву фильтра отключена</source>
        <translation>Protección por sobrecalentamiento del filtro desactivada</translation>
    </message>
    <message>
        <source>Скважина</source>
        <translation>Pozo</translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Настройка меню технолога</source>
        <translation>Configuración del menú del tecnólogo</translation>
    </message>
    <message>
        <source>Не показывать</source>
        <translation>No mostrar</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Станция управления</source>
        <translation>Estación de control</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Телемеханика</source>
        <translation>Telemecánica</translation>
    </message>
    <message>
        <source>ИБП</source>
        <translation>SAI</translation>
    </message>
    <message>
        <source>Релейный выход</source>
        <translation>Salida de relé</translation>
    </message>
    <message>
        <source>Перезагрузить ПО?</source>
        <translation>¿Reiniciar el software?</translation>
    </message>
    <message>
        <source>Применить настройки порта</source>
        <translation>Aplicar ajustes del puerto</translation>
    </message>
    <message>
        <source>Настройки ЧРП</source>
        <translation>Ajustes del VFD</translation>
    </message>
    <message>
        <source>Настройка U/f</source>
        <translation>Ajuste U/f</translation>
    </message>
    <message>
        <source> управление</source>
        <translation> control</translation>
    </message>
    <message>
        <source>Сервисное меню ЧРП</source>
        <translation>Menú de servicio del VFD</translation>
    </message>
    <message>
        <source>Параметры связи с ЧРП</source>
        <translation>Parámetros de enlace del VFD</translation>
    </message>
    <message>
        <source>Обновить ПО ЧРП</source>
        <translation>Actualizar software del VFD</translation>
    </message>
    <message>
        <source>Дополнительные параметры</source>
        <translation>Parámetros adicionales</translation>
    </message>
    <message>
        <source>Аппаратура ЧРП</source>
        <translation>Hardware del VFD</translation>
    </message>
    <message>
        <source>Сбросить прокси</source>
        <translation>Restablecer proxy</translation>
    </message>
    <message>
        <source>Тестовый режим контроллера ПЧ</source>
        <translation>Modo de prueba del controlador del VFD</translation>
    </message>
    <message>
        <source>Ток утечки инвертора</source>
        <translation>Corriente de fuga del inversor</translation>
    </message>
    <message>
        <source>Защита параллельных ветвей инвертора</source>
        <translation>Protección de ramas paralelas del inversor</translation>
    </message>
    <message>
        <source>Индикация параметров</source>
        <translation>Indicación de parámetros</translation>
    </message>
    <message>
        <source>Индикация температур</source>
        <translation>Indicación de temperaturas</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto low</source>
        <translation>Auto low</translation>
    </message>
    <message>
        <source>Слова состояния</source>
        <translation>Palabras de estado</translation>
    </message>
    <message>
        <source>Контроль температуры</source>
        <translation>Control de temperatura</translation>
    </message>
    <message>
        <source>Сбросить значения уставок по умолчанию?</source>
        <translation>¿Restablecer los valores de consigna por defecto?</translation>
    </message>
    <message>
        <source>Связь с ЧРП: тайм-аут ответа</source>
        <translation>Enlace VFD: tiempo de espera de respuesta</translation>
    </message>
    <message>
        <source>Меню технолога: строка 5</source>
        <translation>Menú tecnólogo: fila 5</translation>
    </message>
    <message>
        <source>Меню технолога: строка 13</source>
        <translation>Menú tecnólogo: fila 13</translation>
    </message>
    <message>
        <source>Компенсация мёртвого времени</source>
        <translation>Compensación del tiempo muerto</translation>
    </message>
    <message>
        <source>Использовать имена</source>
        <translation>Usar los nombres</translation>
    </message>
</context>
</TS>
