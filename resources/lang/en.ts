<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>гггг.мм.дд чч:мм:сс</source>
        <translation>yyyy.mm.dd hh:mm:ss</translation>
    </message>
    <message>
        <source>гг.мм.дд</source>
        <translation>yy.mm.dd</translation>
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
        <translation>ft</translation>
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
        <translation>hp</translation>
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
        <translation>RPM Motor</translation>
    </message>
    <message>
        <source>Ток фазы A</source>
        <translation>Phase current A</translation>
    </message>
    <message>
        <source>Ток фазы B</source>
        <translation>Phase current B</translation>
    </message>
    <message>
        <source>Ток фазы C</source>
        <translation>Phase current C</translation>
    </message>
    <message>
        <source>Дисбаланс токов</source>
        <translation>Current imbalance</translation>
    </message>
    <message>
        <source>Ток двигателя</source>
        <translation>Motor current</translation>
    </message>
    <message>
        <source>Загрузка</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Средний ток</source>
        <translation>Average current</translation>
    </message>
    <message>
        <source>Коэф. мощности</source>
        <translation>Power factor</translation>
    </message>
    <message>
        <source>Частота турб. вращения</source>
        <translation>Backspin frequency</translation>
    </message>
    <message>
        <source>Сопротивление изоляции</source>
        <translation>Insulation resistance</translation>
    </message>
    <message>
        <source>Частота сети</source>
        <translation>Supply frequency</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Режим пуска</source>
        <translation>Start mode</translation>
    </message>
    <message>
        <source>Режим работы</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Дисбаланс напряжений</source>
        <translation>Voltage unbalance</translation>
    </message>
    <message>
        <source>Дверь СУ</source>
        <translation>Station door</translation>
    </message>
    <message>
        <source>Параметр (23)</source>
        <translation>Parameter (23)</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: состояние</source>
        <translation>DI 1: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: состояние</source>
        <translation>DI 2: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: состояние</source>
        <translation>DI 3: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: состояние</source>
        <translation>DI 4: state</translation>
    </message>
    <message>
        <source>Период записи в работе</source>
        <translation>Log period in run</translation>
    </message>
    <message>
        <source>Период экстренной записи</source>
        <translation>Emergency log period</translation>
    </message>
    <message>
        <source>Период записи ТМС</source>
        <translation>DHS log period</translation>
    </message>
    <message>
        <source>Параметр (31)</source>
        <translation>Parameter (31)</translation>
    </message>
    <message>
        <source>Номинальная мощность ТМПН</source>
        <translation>Transformer rated power</translation>
    </message>
    <message>
        <source>Номинальный ток ТМПН</source>
        <translation>Transformer rated current</translation>
    </message>
    <message>
        <source>Выбор отпайки ТМПН</source>
        <translation>Transformer tap selection</translation>
    </message>
    <message>
        <source>Длина кабеля</source>
        <translation>Cable length</translation>
    </message>
    <message>
        <source>Сечение кабеля</source>
        <translation>Cable cross-section</translation>
    </message>
    <message>
        <source>Рекомендуемая отпайка</source>
        <translation>Recommended tap voltage</translation>
    </message>
    <message>
        <source>Напряжение отпайки</source>
        <translation>Tap voltage</translation>
    </message>
    <message>
        <source>Тип ТМС</source>
        <translation>DHS type</translation>
    </message>
    <message>
        <source>Номинальная подача насоса</source>
        <translation>Pump rated flow</translation>
    </message>
    <message>
        <source>Напор</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Глубина спуска насоса</source>
        <translation>Pump setting depth</translation>
    </message>
    <message>
        <source>Повыш. напр.: запрет пуска</source>
        <translation>Overvoltage: start inhibit</translation>
    </message>
    <message>
        <source>Повыш. напр.: задерж. актив.</source>
        <translation>Overvoltage: activation delay</translation>
    </message>
    <message>
        <source>Повыш. напр.: задерж. срабат.</source>
        <translation>Overvoltage: trip delay</translation>
    </message>
    <message>
        <source>Повыш. напр.: задержка АПВ</source>
        <translation>Overvoltage: restart delay</translation>
    </message>
    <message>
        <source>Повыш. напр.: кол-во АПВ</source>
        <translation>Overvoltage: restart limit</translation>
    </message>
    <message>
        <source>Повыш. напр.: сброс сч. АПВ</source>
        <translation>Overvoltage: restart count reset</translation>
    </message>
    <message>
        <source>Повыш. напр.: уставка</source>
        <translation>Overvoltage: set-point</translation>
    </message>
    <message>
        <source>Ток (51)</source>
        <translation>Current (51)</translation>
    </message>
    <message>
        <source>Параметр (52)</source>
        <translation>Parameter (52)</translation>
    </message>
    <message>
        <source>Параметр (56)</source>
        <translation>Parameter (56)</translation>
    </message>
    <message>
        <source>Напряжение (57)</source>
        <translation>Voltage (57)</translation>
    </message>
    <message>
        <source>Пониженное напряжение</source>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <source>Пониж. напр.: запрет пуска</source>
        <translation>Undervoltage: start inhibit</translation>
    </message>
    <message>
        <source>Пониж. напр.: задерж. актив.</source>
        <translation>Undervoltage: activation delay</translation>
    </message>
    <message>
        <source>Пониж. напр.: задерж. срабат.</source>
        <translation>Undervoltage: trip delay</translation>
    </message>
    <message>
        <source>Пониж. напр.: задержка АПВ</source>
        <translation>Undervoltage: restart delay</translation>
    </message>
    <message>
        <source>Пониж. напр.: кол-во АПВ</source>
        <translation>Undervoltage: restart limit</translation>
    </message>
    <message>
        <source>Пониж. напр.: сброс сч. АПВ</source>
        <translation>Undervoltage: restart count reset</translation>
    </message>
    <message>
        <source>Пониж. напр.: уставка</source>
        <translation>Undervoltage: set-point</translation>
    </message>
    <message>
        <source>Параметр (68)</source>
        <translation>Parameter (68)</translation>
    </message>
    <message>
        <source>Параметр (69)</source>
        <translation>Parameter (69)</translation>
    </message>
    <message>
        <source>Параметр (70)</source>
        <translation>Parameter (70)</translation>
    </message>
    <message>
        <source>Полная мощность (71)</source>
        <translation>Apparent power (71)</translation>
    </message>
    <message>
        <source>Напряжение (72)</source>
        <translation>Voltage (72)</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения</source>
        <translation>Voltage imbalance</translation>
    </message>
    <message>
        <source>Дисб. напр.: запрет пуска</source>
        <translation>Voltage unbalance: start inhibit</translation>
    </message>
    <message>
        <source>Дисб. напр.: задерж. актив.</source>
        <translation>Voltage unbalance: activation delay</translation>
    </message>
    <message>
        <source>Дисб. напр.: задерж. срабат.</source>
        <translation>Voltage unbalance: trip delay</translation>
    </message>
    <message>
        <source>Дисб. напр.: задержка АПВ</source>
        <translation>Voltage unbalance: restart delay</translation>
    </message>
    <message>
        <source>Дисб. напр.: уставка</source>
        <translation>Voltage unbalance: set-point</translation>
    </message>
    <message>
        <source>Параметр (82)</source>
        <translation>Parameter (82)</translation>
    </message>
    <message>
        <source>Параметр (83)</source>
        <translation>Parameter (83)</translation>
    </message>
    <message>
        <source>Параметр (84)</source>
        <translation>Parameter (84)</translation>
    </message>
    <message>
        <source>Ток (85)</source>
        <translation>Current (85)</translation>
    </message>
    <message>
        <source>Параметр (86)</source>
        <translation>Parameter (86)</translation>
    </message>
    <message>
        <source>Параметр (87)</source>
        <translation>Parameter (87)</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: запрет пуска</source>
        <translation>Input current unbalance: start inhibit</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: задержка АПВ</source>
        <translation>Input current unbalance: restart delay</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: кол-во АПВ</source>
        <translation>Input current unbalance: restart limit</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: сброс сч. АПВ</source>
        <translation>Input current unbalance: restart count reset</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: уставка</source>
        <translation>Input current unbalance: set-point</translation>
    </message>
    <message>
        <source>Напряжение (96)</source>
        <translation>Voltage (96)</translation>
    </message>
    <message>
        <source>Сопротивление (98)</source>
        <translation>Resistance (98)</translation>
    </message>
    <message>
        <source>Акт. мощность (101)</source>
        <translation>Active power (101)</translation>
    </message>
    <message>
        <source>Напряжение (102)</source>
        <translation>Voltage (102)</translation>
    </message>
    <message>
        <source>Черед. фаз: запрет пуска</source>
        <translation>Phase rotation: start inhibit</translation>
    </message>
    <message>
        <source>Параметр (105)</source>
        <translation>Parameter (105)</translation>
    </message>
    <message>
        <source>Параметр (106)</source>
        <translation>Parameter (106)</translation>
    </message>
    <message>
        <source>Время (107)</source>
        <translation>Time (107)</translation>
    </message>
    <message>
        <source>Напряжение (108)</source>
        <translation>Voltage (108)</translation>
    </message>
    <message>
        <source>Порядок чередования фаз</source>
        <translation>Phase sequence</translation>
    </message>
    <message>
        <source>Параметр (111)</source>
        <translation>Parameter (111)</translation>
    </message>
    <message>
        <source>Параметр (112)</source>
        <translation>Parameter (112)</translation>
    </message>
    <message>
        <source>Параметр (116)</source>
        <translation>Parameter (116)</translation>
    </message>
    <message>
        <source>Температура (117)</source>
        <translation>Temperature (117)</translation>
    </message>
    <message>
        <source>Перегруз: задерж. актив.</source>
        <translation>Overload: activation delay</translation>
    </message>
    <message>
        <source>Перегруз: задерж. срабат.</source>
        <translation>Overload: trip delay</translation>
    </message>
    <message>
        <source>Перегруз: кол-во АПВ</source>
        <translation>Overload: restart limit</translation>
    </message>
    <message>
        <source>Перегруз: сброс сч. АПВ</source>
        <translation>Overload: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (126)</source>
        <translation>Parameter (126)</translation>
    </message>
    <message>
        <source>Параметр (127)</source>
        <translation>Parameter (127)</translation>
    </message>
    <message>
        <source>Параметр (131)</source>
        <translation>Parameter (131)</translation>
    </message>
    <message>
        <source>Ток (132)</source>
        <translation>Current (132)</translation>
    </message>
    <message>
        <source>Недогруз (ЗСП)</source>
        <translation>Underload protection</translation>
    </message>
    <message>
        <source>Недогруз: запрет пуска</source>
        <translation>Underload: start inhibit</translation>
    </message>
    <message>
        <source>Недогруз: задерж. актив.</source>
        <translation>Underload: activation delay</translation>
    </message>
    <message>
        <source>Недогруз: задерж. срабат.</source>
        <translation>Underload: trip delay</translation>
    </message>
    <message>
        <source>Недогруз: задержка АПВ</source>
        <translation>Underload: restart delay</translation>
    </message>
    <message>
        <source>Недогруз: кол-во АПВ</source>
        <translation>Underload: restart limit</translation>
    </message>
    <message>
        <source>Параметр (146)</source>
        <translation>Parameter (146)</translation>
    </message>
    <message>
        <source>Параметр (147)</source>
        <translation>Parameter (147)</translation>
    </message>
    <message>
        <source>Предел тока двигателя</source>
        <translation>Motor current limit</translation>
    </message>
    <message>
        <source>Предел тока: запрет пуска</source>
        <translation>Current limit: start inhibit</translation>
    </message>
    <message>
        <source>Параметр (150)</source>
        <translation>Parameter (150)</translation>
    </message>
    <message>
        <source>Параметр (151)</source>
        <translation>Parameter (151)</translation>
    </message>
    <message>
        <source>Параметр (152)</source>
        <translation>Parameter (152)</translation>
    </message>
    <message>
        <source>Предел тока: уставка</source>
        <translation>Current limit: set-point</translation>
    </message>
    <message>
        <source>Параметр (156)</source>
        <translation>Parameter (156)</translation>
    </message>
    <message>
        <source>Параметр (157)</source>
        <translation>Parameter (157)</translation>
    </message>
    <message>
        <source>Параметр (161)</source>
        <translation>Parameter (161)</translation>
    </message>
    <message>
        <source>Параметр (162)</source>
        <translation>Parameter (162)</translation>
    </message>
    <message>
        <source>Дисбаланс токов двигателя</source>
        <translation>Motor current unbalance protection</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: запрет пуска</source>
        <translation>Motor current unbalance: start inhibit</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: задерж. актив.</source>
        <translation>Motor current unbalance: activation delay</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: задерж. срабат.</source>
        <translation>Motor current unbalance: trip delay</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: задержка АПВ</source>
        <translation>Motor current unbalance: restart delay</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: уставка</source>
        <translation>Motor current unbalance: set-point</translation>
    </message>
    <message>
        <source>Параметр (171)</source>
        <translation>Parameter (171)</translation>
    </message>
    <message>
        <source>Параметр (172)</source>
        <translation>Parameter (172)</translation>
    </message>
    <message>
        <source>Температура (176)</source>
        <translation>Temperature (176)</translation>
    </message>
    <message>
        <source>Параметр (177)</source>
        <translation>Parameter (177)</translation>
    </message>
    <message>
        <source>Турбинное вращение</source>
        <translation>Turbine rotation</translation>
    </message>
    <message>
        <source>Турб. вращение: запрет пуска</source>
        <translation>Backspin: start inhibit</translation>
    </message>
    <message>
        <source>Ток (180)</source>
        <translation>Current (180)</translation>
    </message>
    <message>
        <source>Турб. вращение: уставка</source>
        <translation>Backspin: set-point</translation>
    </message>
    <message>
        <source>Параметр (186)</source>
        <translation>Parameter (186)</translation>
    </message>
    <message>
        <source>Параметр (187)</source>
        <translation>Parameter (187)</translation>
    </message>
    <message>
        <source>Параметр (190)</source>
        <translation>Parameter (190)</translation>
    </message>
    <message>
        <source>Параметр (191)</source>
        <translation>Parameter (191)</translation>
    </message>
    <message>
        <source>Параметр (192)</source>
        <translation>Parameter (192)</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД</source>
        <translation>PM motor out of sync</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: запрет пуска</source>
        <translation>PMM out of sync: start inhibit</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: задерж. актив.</source>
        <translation>PMM out of sync: activation delay</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: задерж. срабат.</source>
        <translation>PMM out of sync: trip delay</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: уставка</source>
        <translation>PMM out of sync: set-point</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: время обнаруж.</source>
        <translation>PMM out of sync: detection time</translation>
    </message>
    <message>
        <source>Параметр (202)</source>
        <translation>Parameter (202)</translation>
    </message>
    <message>
        <source>Параметр (205)</source>
        <translation>Parameter (205)</translation>
    </message>
    <message>
        <source>Параметр (206)</source>
        <translation>Parameter (206)</translation>
    </message>
    <message>
        <source>Параметр (207)</source>
        <translation>Parameter (207)</translation>
    </message>
    <message>
        <source>Давление на приёме насоса</source>
        <translation>Pump intake pressure</translation>
    </message>
    <message>
        <source>P на приёме: запрет пуска</source>
        <translation>Intake pressure: start inhibit</translation>
    </message>
    <message>
        <source>P на приёме: задерж. актив.</source>
        <translation>Intake pressure: activation delay</translation>
    </message>
    <message>
        <source>P на приёме: уставка</source>
        <translation>Intake pressure: set-point</translation>
    </message>
    <message>
        <source>P на приёме: уставка АПВ</source>
        <translation>Intake pressure: restart set-point</translation>
    </message>
    <message>
        <source>Параметр (217)</source>
        <translation>Parameter (217)</translation>
    </message>
    <message>
        <source>Параметр (220)</source>
        <translation>Parameter (220)</translation>
    </message>
    <message>
        <source>Параметр (221)</source>
        <translation>Parameter (221)</translation>
    </message>
    <message>
        <source>Параметр (222)</source>
        <translation>Parameter (222)</translation>
    </message>
    <message>
        <source>Температура двигателя</source>
        <translation>Motor temperature protection</translation>
    </message>
    <message>
        <source>Т-ра двиг.: запрет пуска</source>
        <translation>Motor temperature: start inhibit</translation>
    </message>
    <message>
        <source>Т-ра двиг.: задерж. актив.</source>
        <translation>Motor temperature: activation delay</translation>
    </message>
    <message>
        <source>Т-ра двиг.: уставка</source>
        <translation>Motor temperature: set-point</translation>
    </message>
    <message>
        <source>Т-ра двиг.: уставка АПВ</source>
        <translation>Motor temperature: restart set-point</translation>
    </message>
    <message>
        <source>Процент (232)</source>
        <translation>Percentage (232)</translation>
    </message>
    <message>
        <source>Параметр (235)</source>
        <translation>Parameter (235)</translation>
    </message>
    <message>
        <source>Сопротивление (236)</source>
        <translation>Resistance (236)</translation>
    </message>
    <message>
        <source>Параметр (237)</source>
        <translation>Parameter (237)</translation>
    </message>
    <message>
        <source>Пониженное сопр. изоляции</source>
        <translation>Low insulation resistance</translation>
    </message>
    <message>
        <source>R изоляции: запрет пуска</source>
        <translation>Insulation R: start inhibit</translation>
    </message>
    <message>
        <source>Параметр (240)</source>
        <translation>Parameter (240)</translation>
    </message>
    <message>
        <source>R изоляции: уставка</source>
        <translation>Insulation R: set-point</translation>
    </message>
    <message>
        <source>Параметр (246)</source>
        <translation>Parameter (246)</translation>
    </message>
    <message>
        <source>R изоляции: источник</source>
        <translation>Insulation R: source</translation>
    </message>
    <message>
        <source>Ток (250)</source>
        <translation>Current (250)</translation>
    </message>
    <message>
        <source>Параметр (251)</source>
        <translation>Parameter (251)</translation>
    </message>
    <message>
        <source>Параметр (252)</source>
        <translation>Parameter (252)</translation>
    </message>
    <message>
        <source>Вибрация двигателя</source>
        <translation>Motor vibration protection</translation>
    </message>
    <message>
        <source>Вибрация: запрет пуска</source>
        <translation>Vibration: start inhibit</translation>
    </message>
    <message>
        <source>Вибрация: задерж. актив.</source>
        <translation>Vibration: activation delay</translation>
    </message>
    <message>
        <source>Вибрация: уставка</source>
        <translation>Vibration: set-point</translation>
    </message>
    <message>
        <source>Параметр (261)</source>
        <translation>Parameter (261)</translation>
    </message>
    <message>
        <source>Параметр (262)</source>
        <translation>Parameter (262)</translation>
    </message>
    <message>
        <source>Параметр (265)</source>
        <translation>Parameter (265)</translation>
    </message>
    <message>
        <source>Параметр (266)</source>
        <translation>Parameter (266)</translation>
    </message>
    <message>
        <source>Параметр (267)</source>
        <translation>Parameter (267)</translation>
    </message>
    <message>
        <source>Защита по ан. вх. 1</source>
        <translation>AI 1 protection</translation>
    </message>
    <message>
        <source>Ан. вх. 1: запрет пуска</source>
        <translation>AI 1: start inhibit</translation>
    </message>
    <message>
        <source>Ан. вх. 1: задерж. актив.</source>
        <translation>AI 1: activation delay</translation>
    </message>
    <message>
        <source>Ан. вх. 1: уставка min</source>
        <translation>AI 1: min set-point</translation>
    </message>
    <message>
        <source>Параметр (276)</source>
        <translation>Parameter (276)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: действие</source>
        <translation>AI 1: trip action</translation>
    </message>
    <message>
        <source>Процент (280)</source>
        <translation>Percentage (280)</translation>
    </message>
    <message>
        <source>Параметр (281)</source>
        <translation>Parameter (281)</translation>
    </message>
    <message>
        <source>Параметр (282)</source>
        <translation>Parameter (282)</translation>
    </message>
    <message>
        <source>Защита по ан. вх. 2</source>
        <translation>AI 2 protection</translation>
    </message>
    <message>
        <source>Ан. вх. 2: запрет пуска</source>
        <translation>AI 2: start inhibit</translation>
    </message>
    <message>
        <source>Ан. вх. 2: задерж. актив.</source>
        <translation>AI 2: activation delay</translation>
    </message>
    <message>
        <source>Ан. вх. 2: уставка min</source>
        <translation>AI 2: min set-point</translation>
    </message>
    <message>
        <source>Параметр (291)</source>
        <translation>Parameter (291)</translation>
    </message>
    <message>
        <source>Ан. вх. 2: действие</source>
        <translation>AI 2: trip action</translation>
    </message>
    <message>
        <source>Температура (295)</source>
        <translation>Temperature (295)</translation>
    </message>
    <message>
        <source>Параметр (296)</source>
        <translation>Parameter (296)</translation>
    </message>
    <message>
        <source>Время (297)</source>
        <translation>Time (297)</translation>
    </message>
    <message>
        <source>Защита по ан. вх. 3</source>
        <translation>AI 3 protection</translation>
    </message>
    <message>
        <source>Ан. вх. 3: запрет пуска</source>
        <translation>AI 3: start inhibit</translation>
    </message>
    <message>
        <source>Ан. вх. 3: задерж. актив.</source>
        <translation>AI 3: activation delay</translation>
    </message>
    <message>
        <source>Ан. вх. 3: уставка min</source>
        <translation>AI 3: min set-point</translation>
    </message>
    <message>
        <source>Параметр (306)</source>
        <translation>Parameter (306)</translation>
    </message>
    <message>
        <source>Ан. вх. 3: действие</source>
        <translation>AI 3: trip action</translation>
    </message>
    <message>
        <source>Параметр (310)</source>
        <translation>Parameter (310)</translation>
    </message>
    <message>
        <source>Параметр (311)</source>
        <translation>Parameter (311)</translation>
    </message>
    <message>
        <source>Параметр (312)</source>
        <translation>Parameter (312)</translation>
    </message>
    <message>
        <source>Защита по ан. вх. 4</source>
        <translation>AI 4 protection</translation>
    </message>
    <message>
        <source>Ан. вх. 4: запрет пуска</source>
        <translation>AI 4: start inhibit</translation>
    </message>
    <message>
        <source>Ан. вх. 4: задерж. актив.</source>
        <translation>AI 4: activation delay</translation>
    </message>
    <message>
        <source>Ан. вх. 4: уставка min</source>
        <translation>AI 4: min set-point</translation>
    </message>
    <message>
        <source>Частота (321)</source>
        <translation>Frequency (321)</translation>
    </message>
    <message>
        <source>Ан. вх. 4: действие</source>
        <translation>AI 4: trip action</translation>
    </message>
    <message>
        <source>Частота (325)</source>
        <translation>Frequency (325)</translation>
    </message>
    <message>
        <source>Время (326)</source>
        <translation>Time (326)</translation>
    </message>
    <message>
        <source>Параметр (327)</source>
        <translation>Parameter (327)</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 1</source>
        <translation>DI 1 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: запрет пуска</source>
        <translation>DI 1: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: задерж. актив.</source>
        <translation>DI 1: activation delay</translation>
    </message>
    <message>
        <source>Процент (335)</source>
        <translation>Percentage (335)</translation>
    </message>
    <message>
        <source>Параметр (336)</source>
        <translation>Parameter (336)</translation>
    </message>
    <message>
        <source>Параметр (337)</source>
        <translation>Parameter (337)</translation>
    </message>
    <message>
        <source>Параметр (340)</source>
        <translation>Parameter (340)</translation>
    </message>
    <message>
        <source>Ток (341)</source>
        <translation>Current (341)</translation>
    </message>
    <message>
        <source>Параметр (342)</source>
        <translation>Parameter (342)</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 2</source>
        <translation>DI 2 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: запрет пуска</source>
        <translation>DI 2: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: задерж. актив.</source>
        <translation>DI 2: activation delay</translation>
    </message>
    <message>
        <source>Параметр (350)</source>
        <translation>Parameter (350)</translation>
    </message>
    <message>
        <source>Параметр (351)</source>
        <translation>Parameter (351)</translation>
    </message>
    <message>
        <source>Параметр (352)</source>
        <translation>Parameter (352)</translation>
    </message>
    <message>
        <source>Параметр (355)</source>
        <translation>Parameter (355)</translation>
    </message>
    <message>
        <source>Параметр (356)</source>
        <translation>Parameter (356)</translation>
    </message>
    <message>
        <source>Параметр (357)</source>
        <translation>Parameter (357)</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 3</source>
        <translation>DI 3 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: запрет пуска</source>
        <translation>DI 3: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: задерж. актив.</source>
        <translation>DI 3: activation delay</translation>
    </message>
    <message>
        <source>Параметр (365)</source>
        <translation>Parameter (365)</translation>
    </message>
    <message>
        <source>Время (366)</source>
        <translation>Time (366)</translation>
    </message>
    <message>
        <source>Параметр (367)</source>
        <translation>Parameter (367)</translation>
    </message>
    <message>
        <source>Параметр (370)</source>
        <translation>Parameter (370)</translation>
    </message>
    <message>
        <source>Параметр (371)</source>
        <translation>Parameter (371)</translation>
    </message>
    <message>
        <source>Процент (372)</source>
        <translation>Percentage (372)</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 4</source>
        <translation>DI 4 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: запрет пуска</source>
        <translation>DI 4: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: задерж. актив.</source>
        <translation>DI 4: activation delay</translation>
    </message>
    <message>
        <source>Параметр (380)</source>
        <translation>Parameter (380)</translation>
    </message>
    <message>
        <source>Частота (381)</source>
        <translation>Frequency (381)</translation>
    </message>
    <message>
        <source>Параметр (382)</source>
        <translation>Parameter (382)</translation>
    </message>
    <message>
        <source>Параметр (385)</source>
        <translation>Parameter (385)</translation>
    </message>
    <message>
        <source>Параметр (386)</source>
        <translation>Parameter (386)</translation>
    </message>
    <message>
        <source>Параметр (387)</source>
        <translation>Parameter (387)</translation>
    </message>
    <message>
        <source>Превышение числа пусков</source>
        <translation>Too many starts</translation>
    </message>
    <message>
        <source>Число пусков: запрет пуска</source>
        <translation>Start count: start inhibit</translation>
    </message>
    <message>
        <source>Параметр (390)</source>
        <translation>Parameter (390)</translation>
    </message>
    <message>
        <source>Допустимое число пусков</source>
        <translation>Maximum number of starts</translation>
    </message>
    <message>
        <source>Процент (396)</source>
        <translation>Percentage (396)</translation>
    </message>
    <message>
        <source>Период подсчёта пусков</source>
        <translation>Start counting period</translation>
    </message>
    <message>
        <source>Параметр (400)</source>
        <translation>Parameter (400)</translation>
    </message>
    <message>
        <source>Параметр (401)</source>
        <translation>Parameter (401)</translation>
    </message>
    <message>
        <source>Блокировка двери</source>
        <translation>Door lock</translation>
    </message>
    <message>
        <source>Дверь: запрет пуска</source>
        <translation>Door: start inhibit</translation>
    </message>
    <message>
        <source>Параметр (404)</source>
        <translation>Parameter (404)</translation>
    </message>
    <message>
        <source>Параметр (408)</source>
        <translation>Parameter (408)</translation>
    </message>
    <message>
        <source>Параметр (409)</source>
        <translation>Parameter (409)</translation>
    </message>
    <message>
        <source>Параметр (410)</source>
        <translation>Parameter (410)</translation>
    </message>
    <message>
        <source>Параметр (413)</source>
        <translation>Parameter (413)</translation>
    </message>
    <message>
        <source>Параметр (414)</source>
        <translation>Parameter (414)</translation>
    </message>
    <message>
        <source>Давление (415)</source>
        <translation>Pressure (415)</translation>
    </message>
    <message>
        <source>Полная мощность (416)</source>
        <translation>Apparent power (416)</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП</source>
        <translation>VSD hardware protections</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: запрет пуска</source>
        <translation>VSD hardware prot.: start inhibit</translation>
    </message>
    <message>
        <source>Параметр (419)</source>
        <translation>Parameter (419)</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: задержка АПВ</source>
        <translation>VSD hardware prot.: restart delay</translation>
    </message>
    <message>
        <source>Параметр (424)</source>
        <translation>Parameter (424)</translation>
    </message>
    <message>
        <source>Параметр (425)</source>
        <translation>Parameter (425)</translation>
    </message>
    <message>
        <source>Параметр (428)</source>
        <translation>Parameter (428)</translation>
    </message>
    <message>
        <source>Давление (429)</source>
        <translation>Pressure (429)</translation>
    </message>
    <message>
        <source>Параметр (430)</source>
        <translation>Parameter (430)</translation>
    </message>
    <message>
        <source>Ток (431)</source>
        <translation>Current (431)</translation>
    </message>
    <message>
        <source>Параметр (432)</source>
        <translation>Parameter (432)</translation>
    </message>
    <message>
        <source>УКИ: запрет пуска</source>
        <translation>Insulation monitor: start inhibit</translation>
    </message>
    <message>
        <source>Напряжение (434)</source>
        <translation>Voltage (434)</translation>
    </message>
    <message>
        <source>Параметр (438)</source>
        <translation>Parameter (438)</translation>
    </message>
    <message>
        <source>Параметр (439)</source>
        <translation>Parameter (439)</translation>
    </message>
    <message>
        <source>Параметр (440)</source>
        <translation>Parameter (440)</translation>
    </message>
    <message>
        <source>Частота (443)</source>
        <translation>Frequency (443)</translation>
    </message>
    <message>
        <source>Сопротивление (444)</source>
        <translation>Resistance (444)</translation>
    </message>
    <message>
        <source>Ток (445)</source>
        <translation>Current (445)</translation>
    </message>
    <message>
        <source>Параметр (446)</source>
        <translation>Parameter (446)</translation>
    </message>
    <message>
        <source>Периодика: время паузы</source>
        <translation>Periodic: pause time</translation>
    </message>
    <message>
        <source>Ток (451)</source>
        <translation>Current (451)</translation>
    </message>
    <message>
        <source>Периодика: до останова</source>
        <translation>Periodic: time to stop</translation>
    </message>
    <message>
        <source>Параметр (453)</source>
        <translation>Parameter (453)</translation>
    </message>
    <message>
        <source>Черед. частот: время F1</source>
        <translation>Freq. alternation: time F1</translation>
    </message>
    <message>
        <source>Черед. частот: темп к F1</source>
        <translation>Freq. alternation: ramp to F1</translation>
    </message>
    <message>
        <source>Черед. частот: темп к F2</source>
        <translation>Freq. alternation: ramp to F2</translation>
    </message>
    <message>
        <source>Черед. частот: частота F2</source>
        <translation>Freq. alternation: freq. F2</translation>
    </message>
    <message>
        <source>Черед. частот: кол-во циклов</source>
        <translation>Freq. alternation: cycles</translation>
    </message>
    <message>
        <source>ВНР: темп</source>
        <translation>Ramp-up: rate</translation>
    </message>
    <message>
        <source>Ток (467)</source>
        <translation>Current (467)</translation>
    </message>
    <message>
        <source>Параметр (468)</source>
        <translation>Parameter (468)</translation>
    </message>
    <message>
        <source>Параметр (469)</source>
        <translation>Parameter (469)</translation>
    </message>
    <message>
        <source>Параметр (470)</source>
        <translation>Parameter (470)</translation>
    </message>
    <message>
        <source>Параметр (471)</source>
        <translation>Parameter (471)</translation>
    </message>
    <message>
        <source>Параметр (472)</source>
        <translation>Parameter (472)</translation>
    </message>
    <message>
        <source>Время удерж. главного экрана</source>
        <translation>Main screen hold time</translation>
    </message>
    <message>
        <source>Поддержание параметра</source>
        <translation>Parameter maintenance</translation>
    </message>
    <message>
        <source>Поддержание: параметр</source>
        <translation>Maintenance: quantity</translation>
    </message>
    <message>
        <source>Поддержание: зависимость</source>
        <translation>Maintenance: dependence</translation>
    </message>
    <message>
        <source>Поддержание: уставка</source>
        <translation>Maintenance: set-point</translation>
    </message>
    <message>
        <source>Поддержание: коэф. П</source>
        <translation>Maintenance: P gain</translation>
    </message>
    <message>
        <source>Поддержание: время И</source>
        <translation>Maintenance: I time</translation>
    </message>
    <message>
        <source>Поддержание: шаг частоты</source>
        <translation>Maintenance: frequency step</translation>
    </message>
    <message>
        <source>Поддержание: период</source>
        <translation>Maintenance: period</translation>
    </message>
    <message>
        <source>Встряхивание</source>
        <translation>Jarring</translation>
    </message>
    <message>
        <source>Встряхивание: частота F1</source>
        <translation>Jarring: frequency F1</translation>
    </message>
    <message>
        <source>Встряхивание: частота F2</source>
        <translation>Jarring: frequency F2</translation>
    </message>
    <message>
        <source>Встряхивание: кол-во циклов</source>
        <translation>Jarring: cycles</translation>
    </message>
    <message>
        <source>Встряхивание: время F1</source>
        <translation>Jarring: time F1</translation>
    </message>
    <message>
        <source>Встряхивание: время F2</source>
        <translation>Jarring: time F2</translation>
    </message>
    <message>
        <source>Ток (489)</source>
        <translation>Current (489)</translation>
    </message>
    <message>
        <source>Давление (491)</source>
        <translation>Pressure (491)</translation>
    </message>
    <message>
        <source>Напряжение (492)</source>
        <translation>Voltage (492)</translation>
    </message>
    <message>
        <source>Опт. напр.: период</source>
        <translation>Volt. optimisation: period</translation>
    </message>
    <message>
        <source>Опт. напр.: нижний предел</source>
        <translation>Volt. optimisation: low limit</translation>
    </message>
    <message>
        <source>Опт. напр.: верхний предел</source>
        <translation>Volt. optimisation: high limit</translation>
    </message>
    <message>
        <source>Прокачка газа</source>
        <translation>Gas pumping</translation>
    </message>
    <message>
        <source>Прокачка газа: частота F1</source>
        <translation>Gas pumping: frequency F1</translation>
    </message>
    <message>
        <source>Прокачка газа: время F2</source>
        <translation>Gas pumping: time F2</translation>
    </message>
    <message>
        <source>Режим токоограничения</source>
        <translation>Current limiting mode</translation>
    </message>
    <message>
        <source>Токоогр.: уставка</source>
        <translation>Current limiting: set-point</translation>
    </message>
    <message>
        <source>Параметр (505)</source>
        <translation>Parameter (505)</translation>
    </message>
    <message>
        <source>Токоогр.: темп снижения F</source>
        <translation>Current limiting: F reduction</translation>
    </message>
    <message>
        <source>Температура (507)</source>
        <translation>Temperature (507)</translation>
    </message>
    <message>
        <source>Температура (509)</source>
        <translation>Temperature (509)</translation>
    </message>
    <message>
        <source>Параметр (510)</source>
        <translation>Parameter (510)</translation>
    </message>
    <message>
        <source>Параметр (511)</source>
        <translation>Parameter (511)</translation>
    </message>
    <message>
        <source>Напряжение (512)</source>
        <translation>Voltage (512)</translation>
    </message>
    <message>
        <source>Акт. мощность (513)</source>
        <translation>Active power (513)</translation>
    </message>
    <message>
        <source>R изоляции: коэф. коррекции</source>
        <translation>Insulation R: correction</translation>
    </message>
    <message>
        <source>Номер месторождения</source>
        <translation>Oil field number</translation>
    </message>
    <message>
        <source>Номер куста</source>
        <translation>Well pad number</translation>
    </message>
    <message>
        <source>Номер скважины</source>
        <translation>Well</translation>
    </message>
    <message>
        <source>Общее время простоя</source>
        <translation>Total stop time</translation>
    </message>
    <message>
        <source>Количество остановов</source>
        <translation>Number of stops</translation>
    </message>
    <message>
        <source>Количество срабатываний защит</source>
        <translation>Protection trips</translation>
    </message>
    <message>
        <source>Количество АПВ</source>
        <translation>Restart count</translation>
    </message>
    <message>
        <source>Пусков после сброса</source>
        <translation>Starts since reset</translation>
    </message>
    <message>
        <source>Длит. последней работы</source>
        <translation>Last run duration</translation>
    </message>
    <message>
        <source>Длит. последнего простоя</source>
        <translation>Last stop duration</translation>
    </message>
    <message>
        <source>Время с момента пуска</source>
        <translation>Time since start</translation>
    </message>
    <message>
        <source>Время с момента останова</source>
        <translation>Time since stop</translation>
    </message>
    <message>
        <source>Пусков за сутки</source>
        <translation>Starts today</translation>
    </message>
    <message>
        <source>Причина последнего пуска</source>
        <translation>Last start reason</translation>
    </message>
    <message>
        <source>Время последнего останова</source>
        <translation>Last stop time</translation>
    </message>
    <message>
        <source>Причина последнего останова</source>
        <translation>Last stop reason</translation>
    </message>
    <message>
        <source>Ток при останове</source>
        <translation>Current at stop</translation>
    </message>
    <message>
        <source>Частота при останове</source>
        <translation>Frequency at stop</translation>
    </message>
    <message>
        <source>Параметр (538)</source>
        <translation>Parameter (538)</translation>
    </message>
    <message>
        <source>Напряжение (539)</source>
        <translation>Voltage (539)</translation>
    </message>
    <message>
        <source>Заводской номер</source>
        <translation>Factory number</translation>
    </message>
    <message>
        <source>Версия ПО</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Сопротивление (542)</source>
        <translation>Resistance (542)</translation>
    </message>
    <message>
        <source>Дата сборки ПО</source>
        <translation>Software build date</translation>
    </message>
    <message>
        <source>Параметр (548)</source>
        <translation>Parameter (548)</translation>
    </message>
    <message>
        <source>Температура (549)</source>
        <translation>Temperature (549)</translation>
    </message>
    <message>
        <source>Серийный номер СУ</source>
        <translation>Station serial number</translation>
    </message>
    <message>
        <source>Дата изготовления СУ</source>
        <translation>Station manufacture date</translation>
    </message>
    <message>
        <source>Параметр (552)</source>
        <translation>Parameter (552)</translation>
    </message>
    <message>
        <source>Параметр (553)</source>
        <translation>Parameter (553)</translation>
    </message>
    <message>
        <source>Параметр (554)</source>
        <translation>Parameter (554)</translation>
    </message>
    <message>
        <source>Параметр (555)</source>
        <translation>Parameter (555)</translation>
    </message>
    <message>
        <source>Параметр (556)</source>
        <translation>Parameter (556)</translation>
    </message>
    <message>
        <source>Параметр (557)</source>
        <translation>Parameter (557)</translation>
    </message>
    <message>
        <source>Параметр (558)</source>
        <translation>Parameter (558)</translation>
    </message>
    <message>
        <source>Параметр (559)</source>
        <translation>Parameter (559)</translation>
    </message>
    <message>
        <source>Параметр (560)</source>
        <translation>Parameter (560)</translation>
    </message>
    <message>
        <source>Параметр (561)</source>
        <translation>Parameter (561)</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Параметр (563)</source>
        <translation>Parameter (563)</translation>
    </message>
    <message>
        <source>Текущий месяц</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>Текущий день</source>
        <translation>Current day</translation>
    </message>
    <message>
        <source>Полная мощность (566)</source>
        <translation>Apparent power (566)</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Парольная защита</source>
        <translation>Password protection</translation>
    </message>
    <message>
        <source>Текущий уровень доступа</source>
        <translation>Current level of access</translation>
    </message>
    <message>
        <source>Пароль первого уровня</source>
        <translation>Password first level</translation>
    </message>
    <message>
        <source>Пароль второго уровня</source>
        <translation>Password second level</translation>
    </message>
    <message>
        <source>Пароль третьего уровня</source>
        <translation>Password third level</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Параметр (579)</source>
        <translation>Parameter (579)</translation>
    </message>
    <message>
        <source>Адрес Modbus</source>
        <translation>Modbus address</translation>
    </message>
    <message>
        <source>Чётность</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Стоп-биты</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Задержка ответа</source>
        <translation>Response delay</translation>
    </message>
    <message>
        <source>Давление</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Виброускорение</source>
        <translation>Vibration acceleration</translation>
    </message>
    <message>
        <source>Частота (588)</source>
        <translation>Frequency (588)</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Параметр (590)</source>
        <translation>Parameter (590)</translation>
    </message>
    <message>
        <source>Частота (591)</source>
        <translation>Frequency (591)</translation>
    </message>
    <message>
        <source>Команда стоп</source>
        <translation>Stop command</translation>
    </message>
    <message>
        <source>Команда пуск</source>
        <translation>Start command</translation>
    </message>
    <message>
        <source>Считать архив</source>
        <translation>Read log</translation>
    </message>
    <message>
        <source>Очистить архив</source>
        <translation>Clear log</translation>
    </message>
    <message>
        <source>Очистить сервисный архив</source>
        <translation>Clear service log</translation>
    </message>
    <message>
        <source>Время (597)</source>
        <translation>Time (597)</translation>
    </message>
    <message>
        <source>Параметр (598)</source>
        <translation>Parameter (598)</translation>
    </message>
    <message>
        <source>Параметр (599)</source>
        <translation>Parameter (599)</translation>
    </message>
    <message>
        <source>Время (601)</source>
        <translation>Time (601)</translation>
    </message>
    <message>
        <source>Повыш. напр.: сброс уставок</source>
        <translation>Overvoltage: reset to defaults</translation>
    </message>
    <message>
        <source>Пониж. напр.: сброс уставок</source>
        <translation>Undervoltage: reset to defaults</translation>
    </message>
    <message>
        <source>Дисб. напр.: сброс уставок</source>
        <translation>Voltage unbalance: reset to defaults</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: сброс уставок</source>
        <translation>Input current unbalance: reset to defaults</translation>
    </message>
    <message>
        <source>Черед. фаз: сброс уставок</source>
        <translation>Phase rotation: reset to defaults</translation>
    </message>
    <message>
        <source>Перегруз: сброс уставок</source>
        <translation>Overload: reset to defaults</translation>
    </message>
    <message>
        <source>Недогруз: сброс уставок</source>
        <translation>Underload: reset to defaults</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: сброс уставок</source>
        <translation>Motor current unbalance: reset to defaults</translation>
    </message>
    <message>
        <source>Турб. вращение: сброс уставок</source>
        <translation>Backspin: reset to defaults</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: сброс уставок</source>
        <translation>PMM out of sync: reset to defaults</translation>
    </message>
    <message>
        <source>Процент (614)</source>
        <translation>Percentage (614)</translation>
    </message>
    <message>
        <source>Параметр (615)</source>
        <translation>Parameter (615)</translation>
    </message>
    <message>
        <source>P на приёме: сброс уставок</source>
        <translation>Intake pressure: reset to defaults</translation>
    </message>
    <message>
        <source>Т-ра двиг.: сброс уставок</source>
        <translation>Motor temperature: reset to defaults</translation>
    </message>
    <message>
        <source>R изоляции: сброс уставок</source>
        <translation>Insulation R: reset to defaults</translation>
    </message>
    <message>
        <source>Вибрация: сброс уставок</source>
        <translation>Vibration: reset to defaults</translation>
    </message>
    <message>
        <source>Ток (620)</source>
        <translation>Current (620)</translation>
    </message>
    <message>
        <source>Параметр (621)</source>
        <translation>Parameter (621)</translation>
    </message>
    <message>
        <source>Частота (622)</source>
        <translation>Frequency (622)</translation>
    </message>
    <message>
        <source>Параметр (623)</source>
        <translation>Parameter (623)</translation>
    </message>
    <message>
        <source>Параметр (624)</source>
        <translation>Parameter (624)</translation>
    </message>
    <message>
        <source>Ток (625)</source>
        <translation>Current (625)</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: сброс уставок</source>
        <translation>DI 1: reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: сброс уставок</source>
        <translation>DI 2: reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: сброс уставок</source>
        <translation>DI 3: reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: сброс уставок</source>
        <translation>DI 4: reset to defaults</translation>
    </message>
    <message>
        <source>Параметр (630)</source>
        <translation>Parameter (630)</translation>
    </message>
    <message>
        <source>Сброс счётчиков</source>
        <translation>Reset counters</translation>
    </message>
    <message>
        <source>Параметр (634)</source>
        <translation>Parameter (634)</translation>
    </message>
    <message>
        <source>Запрет пуска</source>
        <translation>Start inhibited</translation>
    </message>
    <message>
        <source>Параметр (636)</source>
        <translation>Parameter (636)</translation>
    </message>
    <message>
        <source>Недогруз: уставка АПВ</source>
        <translation>Underload: restart set-point</translation>
    </message>
    <message>
        <source>Параметр (638)</source>
        <translation>Parameter (638)</translation>
    </message>
    <message>
        <source>Время (639)</source>
        <translation>Time (639)</translation>
    </message>
    <message>
        <source>Параметр (640)</source>
        <translation>Parameter (640)</translation>
    </message>
    <message>
        <source>Параметр (643)</source>
        <translation>Parameter (643)</translation>
    </message>
    <message>
        <source>Параметр (644)</source>
        <translation>Parameter (644)</translation>
    </message>
    <message>
        <source>Параметр (645)</source>
        <translation>Parameter (645)</translation>
    </message>
    <message>
        <source>Параметр (646)</source>
        <translation>Parameter (646)</translation>
    </message>
    <message>
        <source>Напряжение (647)</source>
        <translation>Voltage (647)</translation>
    </message>
    <message>
        <source>Параметр (648)</source>
        <translation>Parameter (648)</translation>
    </message>
    <message>
        <source>Параметр (651)</source>
        <translation>Parameter (651)</translation>
    </message>
    <message>
        <source>Частота (652)</source>
        <translation>Frequency (652)</translation>
    </message>
    <message>
        <source>Параметр (653)</source>
        <translation>Parameter (653)</translation>
    </message>
    <message>
        <source>Параметр (654)</source>
        <translation>Parameter (654)</translation>
    </message>
    <message>
        <source>Параметр (655)</source>
        <translation>Parameter (655)</translation>
    </message>
    <message>
        <source>Параметр (656)</source>
        <translation>Parameter (656)</translation>
    </message>
    <message>
        <source>Параметр (657)</source>
        <translation>Parameter (657)</translation>
    </message>
    <message>
        <source>Частота (658)</source>
        <translation>Frequency (658)</translation>
    </message>
    <message>
        <source>Процент (659)</source>
        <translation>Percentage (659)</translation>
    </message>
    <message>
        <source>Процент (661)</source>
        <translation>Percentage (661)</translation>
    </message>
    <message>
        <source>Параметр (662)</source>
        <translation>Parameter (662)</translation>
    </message>
    <message>
        <source>Параметр (663)</source>
        <translation>Parameter (663)</translation>
    </message>
    <message>
        <source>Напряжение (665)</source>
        <translation>Voltage (665)</translation>
    </message>
    <message>
        <source>Состояние СУ</source>
        <translation>Station condition</translation>
    </message>
    <message>
        <source>Параметр (667)</source>
        <translation>Parameter (667)</translation>
    </message>
    <message>
        <source>Гарантированный пуск</source>
        <translation>Guaranteed start</translation>
    </message>
    <message>
        <source>Недогруз: АПВ по загрузке</source>
        <translation>Underload: restart by load</translation>
    </message>
    <message>
        <source>Параметр (671)</source>
        <translation>Parameter (671)</translation>
    </message>
    <message>
        <source>Толчковый пуск</source>
        <translation>Jog start</translation>
    </message>
    <message>
        <source>Параметр (674)</source>
        <translation>Parameter (674)</translation>
    </message>
    <message>
        <source>Толчковый: частота</source>
        <translation>Jog: frequency</translation>
    </message>
    <message>
        <source>Толчковый: время импульса</source>
        <translation>Jog: pulse time</translation>
    </message>
    <message>
        <source>Толчковый: кол-во импульсов</source>
        <translation>Jog: pulse count</translation>
    </message>
    <message>
        <source>Толчковый: подъём напряжения</source>
        <translation>Jog: voltage boost</translation>
    </message>
    <message>
        <source>Пуск с раскачкой</source>
        <translation>Swing start</translation>
    </message>
    <message>
        <source>Раскачка: кол-во качаний</source>
        <translation>Swing: swings</translation>
    </message>
    <message>
        <source>Раскачка: амплитуда</source>
        <translation>Swing: amplitude</translation>
    </message>
    <message>
        <source>Тип ЧРП</source>
        <translation>Drive type</translation>
    </message>
    <message>
        <source>Параметр (686)</source>
        <translation>Parameter (686)</translation>
    </message>
    <message>
        <source>Параметр (688)</source>
        <translation>Parameter (688)</translation>
    </message>
    <message>
        <source>Параметр (689)</source>
        <translation>Parameter (689)</translation>
    </message>
    <message>
        <source>Поддержание: макс. частота</source>
        <translation>Maintenance: max frequency</translation>
    </message>
    <message>
        <source>Подхват</source>
        <translation>Flying start</translation>
    </message>
    <message>
        <source>Ток (692)</source>
        <translation>Current (692)</translation>
    </message>
    <message>
        <source>Параметр (693)</source>
        <translation>Parameter (693)</translation>
    </message>
    <message>
        <source>Индуктивность фильтра</source>
        <translation>Filter inductance</translation>
    </message>
    <message>
        <source>Индуктивность двигателя</source>
        <translation>Motor inductance</translation>
    </message>
    <message>
        <source>Индуктивное сопр. фазы</source>
        <translation>Phase inductive reactance</translation>
    </message>
    <message>
        <source>Напряжение КЗ ТМПН</source>
        <translation>Transformer SC voltage</translation>
    </message>
    <message>
        <source>Тип ТМПН</source>
        <translation>Transformer type</translation>
    </message>
    <message>
        <source>Параметр (700)</source>
        <translation>Parameter (700)</translation>
    </message>
    <message>
        <source>Связь с ЧРП</source>
        <translation>VSD link</translation>
    </message>
    <message>
        <source>Связь с ТМС</source>
        <translation>DHS link</translation>
    </message>
    <message>
        <source>Связь со счётчиком</source>
        <translation>Meter link</translation>
    </message>
    <message>
        <source>Тип счётчика</source>
        <translation>Energy meter type</translation>
    </message>
    <message>
        <source>Напряжение фазы B</source>
        <translation>Phase voltage B</translation>
    </message>
    <message>
        <source>Напряжение фазы C</source>
        <translation>Phase voltage C</translation>
    </message>
    <message>
        <source>Входной фильтр</source>
        <translation>Input filter</translation>
    </message>
    <message>
        <source>Ёмкость фильтра</source>
        <translation>Filter capacitance</translation>
    </message>
    <message>
        <source>Напряжение BC</source>
        <translation>Voltage BC</translation>
    </message>
    <message>
        <source>Напряжение CA</source>
        <translation>Voltage CA</translation>
    </message>
    <message>
        <source>Напряжение питания</source>
        <translation>Supply voltage</translation>
    </message>
    <message>
        <source>Макс. рабочее напряжение</source>
        <translation>Max working voltage</translation>
    </message>
    <message>
        <source>Прогресс обновления ПО</source>
        <translation>Update progress</translation>
    </message>
    <message>
        <source>Размер обновления ПО</source>
        <translation>Update size</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: сброс уставок</source>
        <translation>VSD hardware prot.: reset to defaults</translation>
    </message>
    <message>
        <source>Встряхивание: темп</source>
        <translation>Jarring: ramp</translation>
    </message>
    <message>
        <source>Ток (728)</source>
        <translation>Current (728)</translation>
    </message>
    <message>
        <source>Параметр (729)</source>
        <translation>Parameter (729)</translation>
    </message>
    <message>
        <source>Пониж. напр.: отсчёт задерж.</source>
        <translation>Undervoltage: delay countdown</translation>
    </message>
    <message>
        <source>Дисб. напр.: отсчёт задерж.</source>
        <translation>Voltage unbalance: delay countdown</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: отсчёт задерж.</source>
        <translation>Input current unbalance: delay countdown</translation>
    </message>
    <message>
        <source>Черед. фаз: отсчёт задерж.</source>
        <translation>Phase rotation: delay countdown</translation>
    </message>
    <message>
        <source>Перегруз: отсчёт задерж.</source>
        <translation>Overload: delay countdown</translation>
    </message>
    <message>
        <source>Недогруз: отсчёт задерж.</source>
        <translation>Underload: delay countdown</translation>
    </message>
    <message>
        <source>Предел тока: отсчёт задерж.</source>
        <translation>Current limit: delay countdown</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: отсчёт задерж.</source>
        <translation>Motor current unbalance: delay countdown</translation>
    </message>
    <message>
        <source>Турб. вращение: отсчёт задерж.</source>
        <translation>Backspin: delay countdown</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: отсчёт задерж.</source>
        <translation>PMM out of sync: delay countdown</translation>
    </message>
    <message>
        <source>P на приёме: отсчёт задерж.</source>
        <translation>Intake pressure: delay countdown</translation>
    </message>
    <message>
        <source>Т-ра двиг.: отсчёт задерж.</source>
        <translation>Motor temperature: delay countdown</translation>
    </message>
    <message>
        <source>R изоляции: отсчёт задерж.</source>
        <translation>Insulation R: delay countdown</translation>
    </message>
    <message>
        <source>Вибрация: отсчёт задерж.</source>
        <translation>Vibration: delay countdown</translation>
    </message>
    <message>
        <source>Ан. вх. 1: отсчёт задерж.</source>
        <translation>AI 1: delay countdown</translation>
    </message>
    <message>
        <source>Ан. вх. 2: отсчёт задерж.</source>
        <translation>AI 2: delay countdown</translation>
    </message>
    <message>
        <source>Ан. вх. 3: отсчёт задерж.</source>
        <translation>AI 3: delay countdown</translation>
    </message>
    <message>
        <source>Ан. вх. 4: отсчёт задерж.</source>
        <translation>AI 4: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: отсчёт задерж.</source>
        <translation>DI 1: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: отсчёт задерж.</source>
        <translation>DI 2: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: отсчёт задерж.</source>
        <translation>DI 3: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: отсчёт задерж.</source>
        <translation>DI 4: delay countdown</translation>
    </message>
    <message>
        <source>Число пусков: отсчёт задерж.</source>
        <translation>Start count: delay countdown</translation>
    </message>
    <message>
        <source>Дверь: отсчёт задерж.</source>
        <translation>Door: delay countdown</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: отсчёт задерж.</source>
        <translation>VSD hardware prot.: delay countdown</translation>
    </message>
    <message>
        <source>УКИ: отсчёт задерж.</source>
        <translation>Insulation monitor: delay countdown</translation>
    </message>
    <message>
        <source>Обновить ПО?</source>
        <translation>Update software?</translation>
    </message>
    <message>
        <source>Перезагрузка ПО</source>
        <translation>Software reboot</translation>
    </message>
    <message>
        <source>Период карусели экранов</source>
        <translation>Screen carousel period</translation>
    </message>
    <message>
        <source>Напряжение (766)</source>
        <translation>Voltage (766)</translation>
    </message>
    <message>
        <source>Напряжение (770)</source>
        <translation>Voltage (770)</translation>
    </message>
    <message>
        <source>Параметр (771)</source>
        <translation>Parameter (771)</translation>
    </message>
    <message>
        <source>Сброс уставок ЧРП</source>
        <translation>VSD defaults reset</translation>
    </message>
    <message>
        <source>Макс. рабочая частота</source>
        <translation>Max working frequency</translation>
    </message>
    <message>
        <source>Параметр (775)</source>
        <translation>Parameter (775)</translation>
    </message>
    <message>
        <source>ЧРП: ограничение вых. тока</source>
        <translation>VSD: output current limit</translation>
    </message>
    <message>
        <source>Параметр (777)</source>
        <translation>Parameter (777)</translation>
    </message>
    <message>
        <source>Потеря связи с ЧРП</source>
        <translation>VSD link loss</translation>
    </message>
    <message>
        <source>Связь с ЧРП: задержка</source>
        <translation>VSD link: delay</translation>
    </message>
    <message>
        <source>Связь с ЧРП: сброс уставок</source>
        <translation>VSD link: reset to defaults</translation>
    </message>
    <message>
        <source>Параметр (781)</source>
        <translation>Parameter (781)</translation>
    </message>
    <message>
        <source>Тип двигателя</source>
        <translation>Motor type</translation>
    </message>
    <message>
        <source>Коэф. трансформации</source>
        <translation>Transformer ratio</translation>
    </message>
    <message>
        <source>Т-ра входного фильтра</source>
        <translation>Input filter temperature</translation>
    </message>
    <message>
        <source>Толчковый: время паузы</source>
        <translation>Jog: pause time</translation>
    </message>
    <message>
        <source>Толчковый: смена направления</source>
        <translation>Jog: direction change</translation>
    </message>
    <message>
        <source>Раскачка: частота</source>
        <translation>Swing: frequency</translation>
    </message>
    <message>
        <source>Раскачка: период</source>
        <translation>Swing: period</translation>
    </message>
    <message>
        <source>Раскачка: темп</source>
        <translation>Swing: ramp</translation>
    </message>
    <message>
        <source>Раскачка: конечная частота</source>
        <translation>Swing: final frequency</translation>
    </message>
    <message>
        <source>Параметр (799)</source>
        <translation>Parameter (799)</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: тип</source>
        <translation>DI 2: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: тип</source>
        <translation>DI 3: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: тип</source>
        <translation>DI 4: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: действие</source>
        <translation>DI 3: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: действие</source>
        <translation>DI 4: action</translation>
    </message>
    <message>
        <source>Напряжение на отпайке</source>
        <translation>Voltage at tap</translation>
    </message>
    <message>
        <source>Параметр (809)</source>
        <translation>Parameter (809)</translation>
    </message>
    <message>
        <source>Параметр (810)</source>
        <translation>Parameter (810)</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: состояние</source>
        <translation>DI 7: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: состояние</source>
        <translation>DI 8: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: состояние</source>
        <translation>DI 9: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: состояние</source>
        <translation>DI 10: state</translation>
    </message>
    <message>
        <source>Время (818)</source>
        <translation>Time (818)</translation>
    </message>
    <message>
        <source>Т-ра платы контроллера</source>
        <translation>Controller board temperature</translation>
    </message>
    <message>
        <source>Напряжение питания контроллера</source>
        <translation>Controller supply voltage</translation>
    </message>
    <message>
        <source>Параметр (821)</source>
        <translation>Parameter (821)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: параметр</source>
        <translation>AI 1: quantity</translation>
    </message>
    <message>
        <source>Параметр (823)</source>
        <translation>Parameter (823)</translation>
    </message>
    <message>
        <source>Параметр (824)</source>
        <translation>Parameter (824)</translation>
    </message>
    <message>
        <source>Процент (825)</source>
        <translation>Percentage (825)</translation>
    </message>
    <message>
        <source>Ан. вх. 2: параметр</source>
        <translation>AI 2: quantity</translation>
    </message>
    <message>
        <source>Параметр (827)</source>
        <translation>Parameter (827)</translation>
    </message>
    <message>
        <source>Параметр (828)</source>
        <translation>Parameter (828)</translation>
    </message>
    <message>
        <source>Параметр (829)</source>
        <translation>Parameter (829)</translation>
    </message>
    <message>
        <source>Ан. вх. 3: параметр</source>
        <translation>AI 3: quantity</translation>
    </message>
    <message>
        <source>Параметр (832)</source>
        <translation>Parameter (832)</translation>
    </message>
    <message>
        <source>Параметр (833)</source>
        <translation>Parameter (833)</translation>
    </message>
    <message>
        <source>Ан. вх. 4: параметр</source>
        <translation>AI 4: quantity</translation>
    </message>
    <message>
        <source>Параметр (835)</source>
        <translation>Parameter (835)</translation>
    </message>
    <message>
        <source>Частота (836)</source>
        <translation>Frequency (836)</translation>
    </message>
    <message>
        <source>Температура (837)</source>
        <translation>Temperature (837)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: значение</source>
        <translation>AI 1: value</translation>
    </message>
    <message>
        <source>Ан. вх. 2: значение</source>
        <translation>AI 2: value</translation>
    </message>
    <message>
        <source>Ан. вх. 3: значение</source>
        <translation>AI 3: value</translation>
    </message>
    <message>
        <source>Ан. вх. 4: значение</source>
        <translation>AI 4: value</translation>
    </message>
    <message>
        <source>Параметр (842)</source>
        <translation>Parameter (842)</translation>
    </message>
    <message>
        <source>Код аварии ЧРП</source>
        <translation>VSD alarm code</translation>
    </message>
    <message>
        <source>Код предупреждения ЧРП</source>
        <translation>VSD warning code</translation>
    </message>
    <message>
        <source>Ан. вх. 1: тип аварии</source>
        <translation>AI 1: alarm type</translation>
    </message>
    <message>
        <source>Ан. вх. 2: тип аварии</source>
        <translation>AI 2: alarm type</translation>
    </message>
    <message>
        <source>Ан. вх. 3: тип аварии</source>
        <translation>AI 3: alarm type</translation>
    </message>
    <message>
        <source>Ан. вх. 4: тип аварии</source>
        <translation>AI 4: alarm type</translation>
    </message>
    <message>
        <source>Сохранять в архивах отказы датчиков</source>
        <translation>Log sensor failures</translation>
    </message>
    <message>
        <source>Сброс потреблённой энергии</source>
        <translation>Consumed energy reset</translation>
    </message>
    <message>
        <source>Параметр (853)</source>
        <translation>Parameter (853)</translation>
    </message>
    <message>
        <source>Параметр (854)</source>
        <translation>Parameter (854)</translation>
    </message>
    <message>
        <source>Частота (855)</source>
        <translation>Frequency (855)</translation>
    </message>
    <message>
        <source>Параметр (856)</source>
        <translation>Parameter (856)</translation>
    </message>
    <message>
        <source>Перегруз: тепловое состояние</source>
        <translation>Overload: thermal state</translation>
    </message>
    <message>
        <source>Перегруз: время до срабат.</source>
        <translation>Overload: time to trip</translation>
    </message>
    <message>
        <source>ЧРП: контроль КЗ на землю</source>
        <translation>VSD: earth fault monitoring</translation>
    </message>
    <message>
        <source>Параметр (863)</source>
        <translation>Parameter (863)</translation>
    </message>
    <message>
        <source>IP-адрес</source>
        <translation>IP-address</translation>
    </message>
    <message>
        <source>Маска подсети</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>USB-накопитель</source>
        <translation>USB drive</translation>
    </message>
    <message>
        <source>Встряхивание: состояние</source>
        <translation>Jarring: state</translation>
    </message>
    <message>
        <source>Параметр (874)</source>
        <translation>Parameter (874)</translation>
    </message>
    <message>
        <source>Откл. питания: запрет пуска</source>
        <translation>Mains loss: start inhibit</translation>
    </message>
    <message>
        <source>Температура (876)</source>
        <translation>Temperature (876)</translation>
    </message>
    <message>
        <source>Время гарантированного пуска</source>
        <translation>Guaranteed start time</translation>
    </message>
    <message>
        <source>Параметр (879)</source>
        <translation>Parameter (879)</translation>
    </message>
    <message>
        <source>Температура (880)</source>
        <translation>Temperature (880)</translation>
    </message>
    <message>
        <source>Параметр (881)</source>
        <translation>Parameter (881)</translation>
    </message>
    <message>
        <source>Ток (882)</source>
        <translation>Current (882)</translation>
    </message>
    <message>
        <source>Недогруз: загрузка (проверка)</source>
        <translation>Underload: load at check</translation>
    </message>
    <message>
        <source>Номинальный ток СУ</source>
        <translation>Station rated current</translation>
    </message>
    <message>
        <source>Слово состояния 2 (сохр.)</source>
        <translation>Status word 2 (saved)</translation>
    </message>
    <message>
        <source>Слово состояния 3 (сохр.)</source>
        <translation>Status word 3 (saved)</translation>
    </message>
    <message>
        <source>Слово состояния 4 (сохр.)</source>
        <translation>Status word 4 (saved)</translation>
    </message>
    <message>
        <source>Связь с ЧРП: запросы</source>
        <translation>VSD link: requests</translation>
    </message>
    <message>
        <source>Связь с ЧРП: ответы</source>
        <translation>VSD link: answers</translation>
    </message>
    <message>
        <source>Связь с ЧРП: ошибки</source>
        <translation>VSD link: errors</translation>
    </message>
    <message>
        <source>Связь с ЧРП: тайм-ауты</source>
        <translation>VSD link: timeouts</translation>
    </message>
    <message>
        <source>Связь с ЧРП: ошибки CRC</source>
        <translation>VSD link: CRC errors</translation>
    </message>
    <message>
        <source>Связь с ЧРП: исключения</source>
        <translation>VSD link: exceptions</translation>
    </message>
    <message>
        <source>Связь с ЧРП: качество</source>
        <translation>VSD link: quality</translation>
    </message>
    <message>
        <source>Параметр (897)</source>
        <translation>Parameter (897)</translation>
    </message>
    <message>
        <source>Параметр (898)</source>
        <translation>Parameter (898)</translation>
    </message>
    <message>
        <source>Полная мощность (899)</source>
        <translation>Apparent power (899)</translation>
    </message>
    <message>
        <source>Время (900)</source>
        <translation>Time (900)</translation>
    </message>
    <message>
        <source>Связь с ТМС: ответы</source>
        <translation>DHS link: answers</translation>
    </message>
    <message>
        <source>Связь с ТМС: ошибки</source>
        <translation>DHS link: errors</translation>
    </message>
    <message>
        <source>Связь с ТМС: тайм-ауты</source>
        <translation>DHS link: timeouts</translation>
    </message>
    <message>
        <source>Связь с ТМС: качество</source>
        <translation>DHS link: quality</translation>
    </message>
    <message>
        <source>Параметр (908)</source>
        <translation>Parameter (908)</translation>
    </message>
    <message>
        <source>Сброс счётчиков качества связи с ТМС</source>
        <translation>Reset DHS link counters</translation>
    </message>
    <message>
        <source>Сброс счётчиков связи с ЧРП</source>
        <translation>Reset VSD link counters</translation>
    </message>
    <message>
        <source>Время отложенного пуска</source>
        <translation>Delayed start time</translation>
    </message>
    <message>
        <source>Параметр (915)</source>
        <translation>Parameter (915)</translation>
    </message>
    <message>
        <source>Параметр (916)</source>
        <translation>Parameter (916)</translation>
    </message>
    <message>
        <source>Число пусков: сброс уставок</source>
        <translation>Start count: reset to defaults</translation>
    </message>
    <message>
        <source>Минимальный расход</source>
        <translation>Minimum flow</translation>
    </message>
    <message>
        <source>Мин. расход: запрет пуска</source>
        <translation>Min flow: start inhibit</translation>
    </message>
    <message>
        <source>Мин. расход: задерж. актив.</source>
        <translation>Min flow: activation delay</translation>
    </message>
    <message>
        <source>Мин. расход: задерж. срабат.</source>
        <translation>Min flow: trip delay</translation>
    </message>
    <message>
        <source>Мин. расход: задержка АПВ</source>
        <translation>Min flow: restart delay</translation>
    </message>
    <message>
        <source>Мин. расход: сброс сч. АПВ</source>
        <translation>Min flow: restart count reset</translation>
    </message>
    <message>
        <source>Мин. расход: уставка</source>
        <translation>Min flow: set-point</translation>
    </message>
    <message>
        <source>Параметр (926)</source>
        <translation>Parameter (926)</translation>
    </message>
    <message>
        <source>Время (927)</source>
        <translation>Time (927)</translation>
    </message>
    <message>
        <source>Параметр (928)</source>
        <translation>Parameter (928)</translation>
    </message>
    <message>
        <source>Параметр (930)</source>
        <translation>Parameter (930)</translation>
    </message>
    <message>
        <source>Сопротивление (931)</source>
        <translation>Resistance (931)</translation>
    </message>
    <message>
        <source>Параметр (932)</source>
        <translation>Parameter (932)</translation>
    </message>
    <message>
        <source>Мин. расход: отсчёт задерж.</source>
        <translation>Min flow: delay countdown</translation>
    </message>
    <message>
        <source>Ток (934)</source>
        <translation>Current (934)</translation>
    </message>
    <message>
        <source>Мин. расход: сброс уставок</source>
        <translation>Min flow: reset to defaults</translation>
    </message>
    <message>
        <source>P на выкиде: запрет пуска</source>
        <translation>Discharge pressure: start inhibit</translation>
    </message>
    <message>
        <source>P на выкиде: задерж. актив.</source>
        <translation>Discharge pressure: activation delay</translation>
    </message>
    <message>
        <source>P на выкиде: задерж. срабат.</source>
        <translation>Discharge pressure: trip delay</translation>
    </message>
    <message>
        <source>P на выкиде: задержка АПВ</source>
        <translation>Discharge pressure: restart delay</translation>
    </message>
    <message>
        <source>P на выкиде: кол-во АПВ</source>
        <translation>Discharge pressure: restart limit</translation>
    </message>
    <message>
        <source>P на выкиде: сброс сч. АПВ</source>
        <translation>Discharge pressure: restart count reset</translation>
    </message>
    <message>
        <source>P на выкиде: уставка</source>
        <translation>Discharge pressure: set-point</translation>
    </message>
    <message>
        <source>P на выкиде: уставка АПВ</source>
        <translation>Discharge pressure: restart set-point</translation>
    </message>
    <message>
        <source>Сопротивление (945)</source>
        <translation>Resistance (945)</translation>
    </message>
    <message>
        <source>Параметр (946)</source>
        <translation>Parameter (946)</translation>
    </message>
    <message>
        <source>Процент (947)</source>
        <translation>Percentage (947)</translation>
    </message>
    <message>
        <source>Параметр (949)</source>
        <translation>Parameter (949)</translation>
    </message>
    <message>
        <source>Температура (950)</source>
        <translation>Temperature (950)</translation>
    </message>
    <message>
        <source>P на выкиде: отсчёт задерж.</source>
        <translation>Discharge pressure: delay countdown</translation>
    </message>
    <message>
        <source>Параметр (952)</source>
        <translation>Parameter (952)</translation>
    </message>
    <message>
        <source>P на выкиде: сброс уставок</source>
        <translation>Discharge pressure: reset to defaults</translation>
    </message>
    <message>
        <source>Параметр (954)</source>
        <translation>Parameter (954)</translation>
    </message>
    <message>
        <source>Отложенный пуск</source>
        <translation>Delayed start</translation>
    </message>
    <message>
        <source>Спецалг.: частота пуска</source>
        <translation>Spec. alg.: start frequency</translation>
    </message>
    <message>
        <source>Параметр (957)</source>
        <translation>Parameter (957)</translation>
    </message>
    <message>
        <source>Температура (959)</source>
        <translation>Temperature (959)</translation>
    </message>
    <message>
        <source>Процент (960)</source>
        <translation>Percentage (960)</translation>
    </message>
    <message>
        <source>Опт. напр.: состояние</source>
        <translation>Volt. optimisation: state</translation>
    </message>
    <message>
        <source>Рел. вых. 1: действие</source>
        <translation>Relay 1: action</translation>
    </message>
    <message>
        <source>Рел. вых. 2: действие</source>
        <translation>Relay 2: action</translation>
    </message>
    <message>
        <source>Рел. вых. 3: действие</source>
        <translation>Relay 3: action</translation>
    </message>
    <message>
        <source>Рел. вых. 4: действие</source>
        <translation>Relay 4: action</translation>
    </message>
    <message>
        <source>Предел тока: сброс уставок</source>
        <translation>Current limit: reset to defaults</translation>
    </message>
    <message>
        <source>Перегрев фильтра</source>
        <translation>Filter overheat</translation>
    </message>
    <message>
        <source>Перегр. фильтра: запрет пуска</source>
        <translation>Filter overheat: start inhibit</translation>
    </message>
    <message>
        <source>Параметр (969)</source>
        <translation>Parameter (969)</translation>
    </message>
    <message>
        <source>Перегр. фильтра: задерж. актив.</source>
        <translation>Filter overheat: activation delay</translation>
    </message>
    <message>
        <source>Перегр. фильтра: задерж. срабат.</source>
        <translation>Filter overheat: trip delay</translation>
    </message>
    <message>
        <source>Перегр. фильтра: уставка</source>
        <translation>Filter overheat: set-point</translation>
    </message>
    <message>
        <source>Частота (974)</source>
        <translation>Frequency (974)</translation>
    </message>
    <message>
        <source>Параметр (976)</source>
        <translation>Parameter (976)</translation>
    </message>
    <message>
        <source>Параметр (977)</source>
        <translation>Parameter (977)</translation>
    </message>
    <message>
        <source>Параметр (978)</source>
        <translation>Parameter (978)</translation>
    </message>
    <message>
        <source>Температура (979)</source>
        <translation>Temperature (979)</translation>
    </message>
    <message>
        <source>Параметр (980)</source>
        <translation>Parameter (980)</translation>
    </message>
    <message>
        <source>Параметр (981)</source>
        <translation>Parameter (981)</translation>
    </message>
    <message>
        <source>Перегр. фильтра: отсчёт задерж.</source>
        <translation>Filter overheat: delay countdown</translation>
    </message>
    <message>
        <source>Параметр (983)</source>
        <translation>Parameter (983)</translation>
    </message>
    <message>
        <source>Перегр. фильтра: сброс уставок</source>
        <translation>Filter overheat: reset to defaults</translation>
    </message>
    <message>
        <source>Параметр (985)</source>
        <translation>Parameter (985)</translation>
    </message>
    <message>
        <source>Параметр (987)</source>
        <translation>Parameter (987)</translation>
    </message>
    <message>
        <source>Температура (988)</source>
        <translation>Temperature (988)</translation>
    </message>
    <message>
        <source>Параметр (989)</source>
        <translation>Parameter (989)</translation>
    </message>
    <message>
        <source>Сопротивление (990)</source>
        <translation>Resistance (990)</translation>
    </message>
    <message>
        <source>Параметр (991)</source>
        <translation>Parameter (991)</translation>
    </message>
    <message>
        <source>Частота (993)</source>
        <translation>Frequency (993)</translation>
    </message>
    <message>
        <source>Параметр (994)</source>
        <translation>Parameter (994)</translation>
    </message>
    <message>
        <source>Параметр (995)</source>
        <translation>Parameter (995)</translation>
    </message>
    <message>
        <source>Параметр (996)</source>
        <translation>Parameter (996)</translation>
    </message>
    <message>
        <source>Параметр (997)</source>
        <translation>Parameter (997)</translation>
    </message>
    <message>
        <source>Процент (998)</source>
        <translation>Percentage (998)</translation>
    </message>
    <message>
        <source>Спецалг.: задержка останова</source>
        <translation>Spec. alg.: stop delay</translation>
    </message>
    <message>
        <source>Спецалгоритмы</source>
        <translation>Special algorithms</translation>
    </message>
    <message>
        <source>Спецалг.: шаг частоты</source>
        <translation>Spec. alg.: frequency step</translation>
    </message>
    <message>
        <source>Спецалг.: период шага</source>
        <translation>Spec. alg.: step period</translation>
    </message>
    <message>
        <source>Спецалг.: уставка давления</source>
        <translation>Spec. alg.: pressure set-point</translation>
    </message>
    <message>
        <source>Спецалг.: гистерезис давления</source>
        <translation>Spec. alg.: pressure hysteresis</translation>
    </message>
    <message>
        <source>Спецалг.: уставка тока</source>
        <translation>Spec. alg.: current set-point</translation>
    </message>
    <message>
        <source>Спецалг.: уставка загрузки</source>
        <translation>Spec. alg.: load set-point</translation>
    </message>
    <message>
        <source>Параметр (1009)</source>
        <translation>Parameter (1009)</translation>
    </message>
    <message>
        <source>Параметр (1011)</source>
        <translation>Parameter (1011)</translation>
    </message>
    <message>
        <source>Пропуск резонансных частот</source>
        <translation>Resonance skipping</translation>
    </message>
    <message>
        <source>Параметр (1013)</source>
        <translation>Parameter (1013)</translation>
    </message>
    <message>
        <source>Резонанс: нижняя частота</source>
        <translation>Resonance: lower frequency</translation>
    </message>
    <message>
        <source>Резонанс: верхняя частота</source>
        <translation>Resonance: upper frequency</translation>
    </message>
    <message>
        <source>Параметр (1017)</source>
        <translation>Parameter (1017)</translation>
    </message>
    <message>
        <source>Параметр (1018)</source>
        <translation>Parameter (1018)</translation>
    </message>
    <message>
        <source>Частота (1019)</source>
        <translation>Frequency (1019)</translation>
    </message>
    <message>
        <source>Пуск с синхронизацией</source>
        <translation>Synchronised start</translation>
    </message>
    <message>
        <source>Синхронизация: частота</source>
        <translation>Synchronisation: frequency</translation>
    </message>
    <message>
        <source>Синхронизация: время</source>
        <translation>Synchronisation: time</translation>
    </message>
    <message>
        <source>Частота (1024)</source>
        <translation>Frequency (1024)</translation>
    </message>
    <message>
        <source>Спецалг.: мин. частота</source>
        <translation>Spec. alg.: min frequency</translation>
    </message>
    <message>
        <source>Спецалг.: темп снижения F</source>
        <translation>Spec. alg.: F reduction ramp</translation>
    </message>
    <message>
        <source>Спецалг.: задержка АПВ</source>
        <translation>Spec. alg.: restart delay</translation>
    </message>
    <message>
        <source>Процент (1029)</source>
        <translation>Percentage (1029)</translation>
    </message>
    <message>
        <source>Профиль двигателя</source>
        <translation>Motor profile</translation>
    </message>
    <message>
        <source>Сброс уставок</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>R изоляции: смещение</source>
        <translation>Insulation R: offset</translation>
    </message>
    <message>
        <source>R изоляции: знак смещения</source>
        <translation>Insulation R: offset sign</translation>
    </message>
    <message>
        <source>Подхват: частота поиска</source>
        <translation>Flying start: search freq.</translation>
    </message>
    <message>
        <source>Подхват: ток поиска</source>
        <translation>Flying start: search current</translation>
    </message>
    <message>
        <source>Подхват: время поиска</source>
        <translation>Flying start: search time</translation>
    </message>
    <message>
        <source>Статус датчика P на приёме</source>
        <translation>Intake P sensor status</translation>
    </message>
    <message>
        <source>Параметр (1040)</source>
        <translation>Parameter (1040)</translation>
    </message>
    <message>
        <source>Статус датчика Т двиг. 1</source>
        <translation>Motor T sensor 1 status</translation>
    </message>
    <message>
        <source>Статус датчика Т двиг. 2</source>
        <translation>Motor T sensor 2 status</translation>
    </message>
    <message>
        <source>Параметр (1043)</source>
        <translation>Parameter (1043)</translation>
    </message>
    <message>
        <source>Параметр (1044)</source>
        <translation>Parameter (1044)</translation>
    </message>
    <message>
        <source>Параметр (1045)</source>
        <translation>Parameter (1045)</translation>
    </message>
    <message>
        <source>Параметр (1046)</source>
        <translation>Parameter (1046)</translation>
    </message>
    <message>
        <source>Давление (1047)</source>
        <translation>Pressure (1047)</translation>
    </message>
    <message>
        <source>Параметр (1048)</source>
        <translation>Parameter (1048)</translation>
    </message>
    <message>
        <source>Время (1049)</source>
        <translation>Time (1049)</translation>
    </message>
    <message>
        <source>Параметр (1050)</source>
        <translation>Parameter (1050)</translation>
    </message>
    <message>
        <source>Удельная ЭДС двигателя</source>
        <translation>Motor specific EMF</translation>
    </message>
    <message>
        <source>Байпасные контакторы</source>
        <translation>Bypass contactors</translation>
    </message>
    <message>
        <source>Параметр (1053)</source>
        <translation>Parameter (1053)</translation>
    </message>
    <message>
        <source>Параметр (1054)</source>
        <translation>Parameter (1054)</translation>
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
        <translation>Parameter (1058)</translation>
    </message>
    <message>
        <source>Прямой пуск: напр. фазы A</source>
        <translation>Direct start: phase A voltage</translation>
    </message>
    <message>
        <source>Прямой пуск: напр. фазы B</source>
        <translation>Direct start: phase B voltage</translation>
    </message>
    <message>
        <source>Прямой пуск: напр. фазы C</source>
        <translation>Direct start: phase C voltage</translation>
    </message>
    <message>
        <source>Параметр (1062)</source>
        <translation>Parameter (1062)</translation>
    </message>
    <message>
        <source>Параметр (1065)</source>
        <translation>Parameter (1065)</translation>
    </message>
    <message>
        <source>Параметр (1066)</source>
        <translation>Parameter (1066)</translation>
    </message>
    <message>
        <source>Частота (1068)</source>
        <translation>Frequency (1068)</translation>
    </message>
    <message>
        <source>Параметр (1069)</source>
        <translation>Parameter (1069)</translation>
    </message>
    <message>
        <source>Параметр (1070)</source>
        <translation>Parameter (1070)</translation>
    </message>
    <message>
        <source>Параметр (1071)</source>
        <translation>Parameter (1071)</translation>
    </message>
    <message>
        <source>Параметр (1072)</source>
        <translation>Parameter (1072)</translation>
    </message>
    <message>
        <source>Параметр (1073)</source>
        <translation>Parameter (1073)</translation>
    </message>
    <message>
        <source>Сохранить уставки в профиль</source>
        <translation>Save set-points to profile</translation>
    </message>
    <message>
        <source>Загрузить уставки из профиля</source>
        <translation>Load set-points from profile</translation>
    </message>
    <message>
        <source>Активная конфигурация</source>
        <translation>Active configuration</translation>
    </message>
    <message>
        <source>Сбросить все уставки</source>
        <translation>Reset all set-points</translation>
    </message>
    <message>
        <source>Профили с данными</source>
        <translation>Profiles with data</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию на USB</source>
        <translation>Save configuration to USB</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию с USB</source>
        <translation>Load configuration from USB</translation>
    </message>
    <message>
        <source>Параметр (1084)</source>
        <translation>Parameter (1084)</translation>
    </message>
    <message>
        <source>Процент (1085)</source>
        <translation>Percentage (1085)</translation>
    </message>
    <message>
        <source>Параметр (1086)</source>
        <translation>Parameter (1086)</translation>
    </message>
    <message>
        <source>Параметр (1087)</source>
        <translation>Parameter (1087)</translation>
    </message>
    <message>
        <source>Температура (1088)</source>
        <translation>Temperature (1088)</translation>
    </message>
    <message>
        <source>Напряжение (1089)</source>
        <translation>Voltage (1089)</translation>
    </message>
    <message>
        <source>Параметр (1092)</source>
        <translation>Parameter (1092)</translation>
    </message>
    <message>
        <source>Параметр (1093)</source>
        <translation>Parameter (1093)</translation>
    </message>
    <message>
        <source>Параметр (1094)</source>
        <translation>Parameter (1094)</translation>
    </message>
    <message>
        <source>Процент (1095)</source>
        <translation>Percentage (1095)</translation>
    </message>
    <message>
        <source>Частота (1096)</source>
        <translation>Frequency (1096)</translation>
    </message>
    <message>
        <source>Параметр (1097)</source>
        <translation>Parameter (1097)</translation>
    </message>
    <message>
        <source>Параметр (1098)</source>
        <translation>Parameter (1098)</translation>
    </message>
    <message>
        <source>Параметр (1099)</source>
        <translation>Parameter (1099)</translation>
    </message>
    <message>
        <source>Параметр (1100)</source>
        <translation>Parameter (1100)</translation>
    </message>
    <message>
        <source>Перегрев вх. фильтра</source>
        <translation>Input filter overheat</translation>
    </message>
    <message>
        <source>Ревизия ПО GUI</source>
        <translation>Revision GUI</translation>
    </message>
    <message>
        <source>Номер сборки ПО</source>
        <translation>Software build number</translation>
    </message>
    <message>
        <source>Ан. вх. 1: тип сигнала</source>
        <translation>AI 1: signal type</translation>
    </message>
    <message>
        <source>Ан. вх. 2: тип сигнала</source>
        <translation>AI 2: signal type</translation>
    </message>
    <message>
        <source>Ан. вх. 3: тип сигнала</source>
        <translation>AI 3: signal type</translation>
    </message>
    <message>
        <source>Процент (1109)</source>
        <translation>Percentage (1109)</translation>
    </message>
    <message>
        <source>Параметр (1110)</source>
        <translation>Parameter (1110)</translation>
    </message>
    <message>
        <source>Параметр (1111)</source>
        <translation>Parameter (1111)</translation>
    </message>
    <message>
        <source>Частота (1112)</source>
        <translation>Frequency (1112)</translation>
    </message>
    <message>
        <source>Прокачка газа: время паузы</source>
        <translation>Gas pumping: pause time</translation>
    </message>
    <message>
        <source>Прокачка газа: темп</source>
        <translation>Gas pumping: ramp</translation>
    </message>
    <message>
        <source>Прокачка газа: этап</source>
        <translation>Gas pumping: stage</translation>
    </message>
    <message>
        <source>Параметр (1117)</source>
        <translation>Parameter (1117)</translation>
    </message>
    <message>
        <source>Параметр (1118)</source>
        <translation>Parameter (1118)</translation>
    </message>
    <message>
        <source>Параметр (1120)</source>
        <translation>Parameter (1120)</translation>
    </message>
    <message>
        <source>Прокачка газа: уставка тока</source>
        <translation>Gas pumping: current set-point</translation>
    </message>
    <message>
        <source>Мягкий пуск</source>
        <translation>Soft start</translation>
    </message>
    <message>
        <source>Частота (1123)</source>
        <translation>Frequency (1123)</translation>
    </message>
    <message>
        <source>Время (1124)</source>
        <translation>Time (1124)</translation>
    </message>
    <message>
        <source>Ток (1125)</source>
        <translation>Current (1125)</translation>
    </message>
    <message>
        <source>Параметр (1127)</source>
        <translation>Parameter (1127)</translation>
    </message>
    <message>
        <source>Период записи ТМС после стопа</source>
        <translation>DHS log period after stop</translation>
    </message>
    <message>
        <source>Параметр (1129)</source>
        <translation>Parameter (1129)</translation>
    </message>
    <message>
        <source>R изоляции: замер в останове</source>
        <translation>Insulation R: measure at stop</translation>
    </message>
    <message>
        <source>Опт. напр.: по току</source>
        <translation>Volt. optimisation: by current</translation>
    </message>
    <message>
        <source>Опт. напр.: по мощности</source>
        <translation>Volt. optimisation: by power</translation>
    </message>
    <message>
        <source>Опт. напр.: направление</source>
        <translation>Volt. optimisation: direction</translation>
    </message>
    <message>
        <source>Параметр (1135)</source>
        <translation>Parameter (1135)</translation>
    </message>
    <message>
        <source>Параметр (1136)</source>
        <translation>Parameter (1136)</translation>
    </message>
    <message>
        <source>Напряжение (1137)</source>
        <translation>Voltage (1137)</translation>
    </message>
    <message>
        <source>Параметр (1138)</source>
        <translation>Parameter (1138)</translation>
    </message>
    <message>
        <source>Параметр (1139)</source>
        <translation>Parameter (1139)</translation>
    </message>
    <message>
        <source>Опт. напр.: допуск по току</source>
        <translation>Volt. optim.: current tolerance</translation>
    </message>
    <message>
        <source>Опт. напр.: допуск по мощности</source>
        <translation>Volt. optim.: power tolerance</translation>
    </message>
    <message>
        <source>Опт. напр.: время установл.</source>
        <translation>Volt. optim.: settling time</translation>
    </message>
    <message>
        <source>Ток фазы A вых.</source>
        <translation>Output phase current A</translation>
    </message>
    <message>
        <source>Ток фазы B вых.</source>
        <translation>Output phase current B</translation>
    </message>
    <message>
        <source>Ток фазы C вых.</source>
        <translation>Output phase current C</translation>
    </message>
    <message>
        <source>Напряжение BC вых.</source>
        <translation>Output voltage BC</translation>
    </message>
    <message>
        <source>Дисбаланс токов вых.</source>
        <translation>Output current unbalance</translation>
    </message>
    <message>
        <source>Дисбаланс напряжений вых.</source>
        <translation>Output voltage unbalance</translation>
    </message>
    <message>
        <source>Напряжение AB вых.</source>
        <translation>Output voltage AB</translation>
    </message>
    <message>
        <source>Напряжение CA вых.</source>
        <translation>Output voltage CA</translation>
    </message>
    <message>
        <source>Акт. мощность</source>
        <translation>Active power</translation>
    </message>
    <message>
        <source>Полная мощность</source>
        <translation>Apparent power</translation>
    </message>
    <message>
        <source>Среднее напряжение</source>
        <translation>Average voltage</translation>
    </message>
    <message>
        <source>Акт. мощность вых.</source>
        <translation>Output active power</translation>
    </message>
    <message>
        <source>Полная мощность вых.</source>
        <translation>Output apparent power</translation>
    </message>
    <message>
        <source>Реакт. мощность вых.</source>
        <translation>Output reactive power</translation>
    </message>
    <message>
        <source>Коэф. мощности вых.</source>
        <translation>Output power factor</translation>
    </message>
    <message>
        <source>Загрузка расчётная</source>
        <translation>Calculated load</translation>
    </message>
    <message>
        <source>Полное сопр. фазы</source>
        <translation>Phase impedance</translation>
    </message>
    <message>
        <source>Индуктивность кабеля</source>
        <translation>Cable inductance</translation>
    </message>
    <message>
        <source>Напряжение ТМПН (модель)</source>
        <translation>Transformer voltage (model)</translation>
    </message>
    <message>
        <source>Т-ра жидкости у ПЭД</source>
        <translation>Fluid temperature at motor</translation>
    </message>
    <message>
        <source>Тип напряжения</source>
        <translation>Voltage display type</translation>
    </message>
    <message>
        <source>Уд. сопротивление (1179)</source>
        <translation>Resistance per km (1179)</translation>
    </message>
    <message>
        <source>Сечение (1180)</source>
        <translation>Cross-section (1180)</translation>
    </message>
    <message>
        <source>Состояние сжатого архива</source>
        <translation>Compressed log state</translation>
    </message>
    <message>
        <source>Размер сжатого архива</source>
        <translation>Compressed log size</translation>
    </message>
    <message>
        <source>Плотность (1184)</source>
        <translation>Density (1184)</translation>
    </message>
    <message>
        <source>Вязкость (1185)</source>
        <translation>Viscosity (1185)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: режим max</source>
        <translation>AI 1: max mode</translation>
    </message>
    <message>
        <source>Температура (1188)</source>
        <translation>Temperature (1188)</translation>
    </message>
    <message>
        <source>Параметр (1189)</source>
        <translation>Parameter (1189)</translation>
    </message>
    <message>
        <source>Параметр (1190)</source>
        <translation>Parameter (1190)</translation>
    </message>
    <message>
        <source>Температура (1191)</source>
        <translation>Temperature (1191)</translation>
    </message>
    <message>
        <source>Ан. вх. 2: режим max</source>
        <translation>AI 2: max mode</translation>
    </message>
    <message>
        <source>Время (1193)</source>
        <translation>Time (1193)</translation>
    </message>
    <message>
        <source>Параметр (1195)</source>
        <translation>Parameter (1195)</translation>
    </message>
    <message>
        <source>Параметр (1196)</source>
        <translation>Parameter (1196)</translation>
    </message>
    <message>
        <source>Параметр (1197)</source>
        <translation>Parameter (1197)</translation>
    </message>
    <message>
        <source>Ан. вх. 3: режим max</source>
        <translation>AI 3: max mode</translation>
    </message>
    <message>
        <source>Температура (1199)</source>
        <translation>Temperature (1199)</translation>
    </message>
    <message>
        <source>Параметр (1200)</source>
        <translation>Parameter (1200)</translation>
    </message>
    <message>
        <source>Параметр (1202)</source>
        <translation>Parameter (1202)</translation>
    </message>
    <message>
        <source>Параметр (1203)</source>
        <translation>Parameter (1203)</translation>
    </message>
    <message>
        <source>Ан. вх. 4: режим max</source>
        <translation>AI 4: max mode</translation>
    </message>
    <message>
        <source>Параметр (1205)</source>
        <translation>Parameter (1205)</translation>
    </message>
    <message>
        <source>Параметр (1206)</source>
        <translation>Parameter (1206)</translation>
    </message>
    <message>
        <source>Параметр (1207)</source>
        <translation>Parameter (1207)</translation>
    </message>
    <message>
        <source>Минимальная яркость дисплея</source>
        <translation>Min display brightness</translation>
    </message>
    <message>
        <source>Максимальная яркость дисплея</source>
        <translation>Max display brightness</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: запас</source>
        <translation>PMM out of sync: margin</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: уставка угла</source>
        <translation>PMM out of sync: angle set-point</translation>
    </message>
    <message>
        <source>Мощность КЗ ТМПН</source>
        <translation>Transformer SC power</translation>
    </message>
    <message>
        <source>Время проверки турб. вращения</source>
        <translation>Backspin check time</translation>
    </message>
    <message>
        <source>Выбор датчика т-ры двигателя</source>
        <translation>Motor temperature sensor</translation>
    </message>
    <message>
        <source>Параметр (1216)</source>
        <translation>Parameter (1216)</translation>
    </message>
    <message>
        <source>Автоадаптация: метод</source>
        <translation>Auto-adaptation: method</translation>
    </message>
    <message>
        <source>Автоадаптация: шаг R</source>
        <translation>Auto-adaptation: R step</translation>
    </message>
    <message>
        <source>Спецалг.: мин. P на приёме</source>
        <translation>Spec. alg.: min intake P</translation>
    </message>
    <message>
        <source>Номинальное напряжение СУ</source>
        <translation>Station rated voltage</translation>
    </message>
    <message>
        <source>Параметр (1222)</source>
        <translation>Parameter (1222)</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: тип</source>
        <translation>DI 7: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: тип</source>
        <translation>DI 8: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: тип</source>
        <translation>DI 9: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: тип</source>
        <translation>DI 10: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: действие</source>
        <translation>DI 8: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: действие</source>
        <translation>DI 9: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: действие</source>
        <translation>DI 10: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: функция</source>
        <translation>DI 1: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: функция</source>
        <translation>DI 2: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: функция</source>
        <translation>DI 3: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: функция</source>
        <translation>DI 4: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: функция</source>
        <translation>DI 7: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: функция</source>
        <translation>DI 8: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: функция</source>
        <translation>DI 9: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: функция</source>
        <translation>DI 10: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: запрет пуска</source>
        <translation>DI 7: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: задерж. актив.</source>
        <translation>DI 7: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: задерж. срабат.</source>
        <translation>DI 7: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: сброс сч. АПВ</source>
        <translation>DI 7: restart count reset</translation>
    </message>
    <message>
        <source>Частота (1247)</source>
        <translation>Frequency (1247)</translation>
    </message>
    <message>
        <source>Параметр (1248)</source>
        <translation>Parameter (1248)</translation>
    </message>
    <message>
        <source>Параметр (1249)</source>
        <translation>Parameter (1249)</translation>
    </message>
    <message>
        <source>Параметр (1250)</source>
        <translation>Parameter (1250)</translation>
    </message>
    <message>
        <source>Параметр (1252)</source>
        <translation>Parameter (1252)</translation>
    </message>
    <message>
        <source>Параметр (1253)</source>
        <translation>Parameter (1253)</translation>
    </message>
    <message>
        <source>Параметр (1254)</source>
        <translation>Parameter (1254)</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: отсчёт задерж.</source>
        <translation>DI 7: delay countdown</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 8</source>
        <translation>DI 8 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: запрет пуска</source>
        <translation>DI 8: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: задерж. актив.</source>
        <translation>DI 8: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: задерж. срабат.</source>
        <translation>DI 8: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: сброс сч. АПВ</source>
        <translation>DI 8: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1263)</source>
        <translation>Parameter (1263)</translation>
    </message>
    <message>
        <source>Параметр (1264)</source>
        <translation>Parameter (1264)</translation>
    </message>
    <message>
        <source>Ток (1265)</source>
        <translation>Current (1265)</translation>
    </message>
    <message>
        <source>Параметр (1266)</source>
        <translation>Parameter (1266)</translation>
    </message>
    <message>
        <source>Параметр (1267)</source>
        <translation>Parameter (1267)</translation>
    </message>
    <message>
        <source>Параметр (1269)</source>
        <translation>Parameter (1269)</translation>
    </message>
    <message>
        <source>Параметр (1270)</source>
        <translation>Parameter (1270)</translation>
    </message>
    <message>
        <source>Частота (1271)</source>
        <translation>Frequency (1271)</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: отсчёт задерж.</source>
        <translation>DI 8: delay countdown</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 9</source>
        <translation>DI 9 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: запрет пуска</source>
        <translation>DI 9: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: задерж. актив.</source>
        <translation>DI 9: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: задерж. срабат.</source>
        <translation>DI 9: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: сброс сч. АПВ</source>
        <translation>DI 9: restart count reset</translation>
    </message>
    <message>
        <source>Давление (1280)</source>
        <translation>Pressure (1280)</translation>
    </message>
    <message>
        <source>Температура (1281)</source>
        <translation>Temperature (1281)</translation>
    </message>
    <message>
        <source>Параметр (1282)</source>
        <translation>Parameter (1282)</translation>
    </message>
    <message>
        <source>Параметр (1283)</source>
        <translation>Parameter (1283)</translation>
    </message>
    <message>
        <source>Частота (1284)</source>
        <translation>Frequency (1284)</translation>
    </message>
    <message>
        <source>Параметр (1286)</source>
        <translation>Parameter (1286)</translation>
    </message>
    <message>
        <source>Параметр (1287)</source>
        <translation>Parameter (1287)</translation>
    </message>
    <message>
        <source>Время (1288)</source>
        <translation>Time (1288)</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: отсчёт задерж.</source>
        <translation>DI 9: delay countdown</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 10</source>
        <translation>DI 10 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: запрет пуска</source>
        <translation>DI 10: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: задерж. актив.</source>
        <translation>DI 10: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: задерж. срабат.</source>
        <translation>DI 10: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: сброс сч. АПВ</source>
        <translation>DI 10: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1297)</source>
        <translation>Parameter (1297)</translation>
    </message>
    <message>
        <source>Параметр (1298)</source>
        <translation>Parameter (1298)</translation>
    </message>
    <message>
        <source>Процент (1299)</source>
        <translation>Percentage (1299)</translation>
    </message>
    <message>
        <source>Параметр (1300)</source>
        <translation>Parameter (1300)</translation>
    </message>
    <message>
        <source>Параметр (1301)</source>
        <translation>Parameter (1301)</translation>
    </message>
    <message>
        <source>Параметр (1303)</source>
        <translation>Parameter (1303)</translation>
    </message>
    <message>
        <source>Параметр (1304)</source>
        <translation>Parameter (1304)</translation>
    </message>
    <message>
        <source>Параметр (1305)</source>
        <translation>Parameter (1305)</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: отсчёт задерж.</source>
        <translation>DI 10: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: сброс уставок</source>
        <translation>DI 7: reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: сброс уставок</source>
        <translation>DI 8: reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: сброс уставок</source>
        <translation>DI 9: reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: сброс уставок</source>
        <translation>DI 10: reset to defaults</translation>
    </message>
    <message>
        <source>Параметр (1313)</source>
        <translation>Parameter (1313)</translation>
    </message>
    <message>
        <source>Напряжение (1314)</source>
        <translation>Voltage (1314)</translation>
    </message>
    <message>
        <source>Параметр (1315)</source>
        <translation>Parameter (1315)</translation>
    </message>
    <message>
        <source>Процент (1316)</source>
        <translation>Percentage (1316)</translation>
    </message>
    <message>
        <source>Ток (1317)</source>
        <translation>Current (1317)</translation>
    </message>
    <message>
        <source>Параметр (1318)</source>
        <translation>Parameter (1318)</translation>
    </message>
    <message>
        <source>Параметр (1320)</source>
        <translation>Parameter (1320)</translation>
    </message>
    <message>
        <source>Параметр (1321)</source>
        <translation>Parameter (1321)</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: по ЧРП</source>
        <translation>PMM out of sync: by VSD</translation>
    </message>
    <message>
        <source>Спецалг.: алгоритм</source>
        <translation>Spec. alg.: algorithm</translation>
    </message>
    <message>
        <source>Спецалг.: дебит скважины</source>
        <translation>Spec. alg.: well flow</translation>
    </message>
    <message>
        <source>Материал жилы кабеля</source>
        <translation>Cable conductor material</translation>
    </message>
    <message>
        <source>Частота (1328)</source>
        <translation>Frequency (1328)</translation>
    </message>
    <message>
        <source>Способ ввода индуктивности</source>
        <translation>Inductance input method</translation>
    </message>
    <message>
        <source>Нефтяная компания</source>
        <translation>Oil company</translation>
    </message>
    <message>
        <source>Увел. момент: частота</source>
        <translation>High torque: frequency</translation>
    </message>
    <message>
        <source>Увел. момент: подъём напр.</source>
        <translation>High torque: voltage boost</translation>
    </message>
    <message>
        <source>Увел. момент: время подъёма</source>
        <translation>High torque: boost time</translation>
    </message>
    <message>
        <source>Увел. момент: темп</source>
        <translation>High torque: ramp</translation>
    </message>
    <message>
        <source>Пуск с увелич. моментом</source>
        <translation>High torque start</translation>
    </message>
    <message>
        <source>Отключение режима</source>
        <translation>Mode switch-off</translation>
    </message>
    <message>
        <source>Увел. момент: момент</source>
        <translation>High torque: torque</translation>
    </message>
    <message>
        <source>Т-ра на поверхности</source>
        <translation>Surface temperature</translation>
    </message>
    <message>
        <source>Активное сопр. фильтра</source>
        <translation>Filter active resistance</translation>
    </message>
    <message>
        <source>Увел. момент: пиковый ток</source>
        <translation>High torque: peak current</translation>
    </message>
    <message>
        <source>Увел. момент: пиковое напр.</source>
        <translation>High torque: peak voltage</translation>
    </message>
    <message>
        <source>Увел. момент: время разгона</source>
        <translation>High torque: acceleration time</translation>
    </message>
    <message>
        <source>Увел. момент: конечная частота</source>
        <translation>High torque: final frequency</translation>
    </message>
    <message>
        <source>Увел. момент: конечный ток</source>
        <translation>High torque: final current</translation>
    </message>
    <message>
        <source>Увел. момент: код результата</source>
        <translation>High torque: result code</translation>
    </message>
    <message>
        <source>Параметр (1347)</source>
        <translation>Parameter (1347)</translation>
    </message>
    <message>
        <source>Спецалг.: коэф. поддерж. P</source>
        <translation>Spec. alg.: pressure gain</translation>
    </message>
    <message>
        <source>Параметр (1349)</source>
        <translation>Parameter (1349)</translation>
    </message>
    <message>
        <source>Процент (1350)</source>
        <translation>Percentage (1350)</translation>
    </message>
    <message>
        <source>Время (1351)</source>
        <translation>Time (1351)</translation>
    </message>
    <message>
        <source>Параметр (1352)</source>
        <translation>Parameter (1352)</translation>
    </message>
    <message>
        <source>Синхронизация времени с NTP сервером</source>
        <translation>NTP time synchronization</translation>
    </message>
    <message>
        <source>Период синхронизации времени с NTP сервером</source>
        <translation>NTP synchronization period</translation>
    </message>
    <message>
        <source>Адрес NTP сервера</source>
        <translation>NTP server address</translation>
    </message>
    <message>
        <source>Причина запрета пуска</source>
        <translation>Start inhibit reason</translation>
    </message>
    <message>
        <source>ИБП: время работы</source>
        <translation>UPS: run time</translation>
    </message>
    <message>
        <source>ИБП: мин. напряжение АКБ</source>
        <translation>UPS: min battery voltage</translation>
    </message>
    <message>
        <source>ИБП: задержка отключения</source>
        <translation>UPS: shutdown delay</translation>
    </message>
    <message>
        <source>Параметр (1365)</source>
        <translation>Parameter (1365)</translation>
    </message>
    <message>
        <source>Параметр (1366)</source>
        <translation>Parameter (1366)</translation>
    </message>
    <message>
        <source>Часовой пояс</source>
        <translation>Timezone</translation>
    </message>
    <message>
        <source>Параметр (1368)</source>
        <translation>Parameter (1368)</translation>
    </message>
    <message>
        <source>Толчковый: момент</source>
        <translation>Jog: torque</translation>
    </message>
    <message>
        <source>Спецалг.: фильтр давления</source>
        <translation>Spec. alg.: pressure filter</translation>
    </message>
    <message>
        <source>Автопереход к след. строке</source>
        <translation>Auto-move to next row</translation>
    </message>
    <message>
        <source>Напряжение (1373)</source>
        <translation>Voltage (1373)</translation>
    </message>
    <message>
        <source>Частота (1374)</source>
        <translation>Frequency (1374)</translation>
    </message>
    <message>
        <source>Параметр (1375)</source>
        <translation>Parameter (1375)</translation>
    </message>
    <message>
        <source>Частота (1376)</source>
        <translation>Frequency (1376)</translation>
    </message>
    <message>
        <source>Параметр (1377)</source>
        <translation>Parameter (1377)</translation>
    </message>
    <message>
        <source>Параметр (1378)</source>
        <translation>Parameter (1378)</translation>
    </message>
    <message>
        <source>Параметр (1379)</source>
        <translation>Parameter (1379)</translation>
    </message>
    <message>
        <source>Параметр (1380)</source>
        <translation>Parameter (1380)</translation>
    </message>
    <message>
        <source>Параметр (1381)</source>
        <translation>Parameter (1381)</translation>
    </message>
    <message>
        <source>Параметр (1382)</source>
        <translation>Parameter (1382)</translation>
    </message>
    <message>
        <source>Параметр (1383)</source>
        <translation>Parameter (1383)</translation>
    </message>
    <message>
        <source>Давление (1386)</source>
        <translation>Pressure (1386)</translation>
    </message>
    <message>
        <source>Полная мощность (1387)</source>
        <translation>Apparent power (1387)</translation>
    </message>
    <message>
        <source>Напряжение (1388)</source>
        <translation>Voltage (1388)</translation>
    </message>
    <message>
        <source>Параметр (1389)</source>
        <translation>Parameter (1389)</translation>
    </message>
    <message>
        <source>Параметр (1390)</source>
        <translation>Parameter (1390)</translation>
    </message>
    <message>
        <source>До перехода на F2</source>
        <translation>Time to switch to F2</translation>
    </message>
    <message>
        <source>До перехода на F1</source>
        <translation>Time to switch to F1</translation>
    </message>
    <message>
        <source>Отладка телемеханики</source>
        <translation>Telemetry debug</translation>
    </message>
    <message>
        <source>Напряжение (1395)</source>
        <translation>Voltage (1395)</translation>
    </message>
    <message>
        <source>Автоадаптация: проверка</source>
        <translation>Auto-adaptation: check</translation>
    </message>
    <message>
        <source>Автоадаптация: нач. частота</source>
        <translation>Auto-adaptation: start freq.</translation>
    </message>
    <message>
        <source>Автоадаптация: кон. частота</source>
        <translation>Auto-adaptation: end freq.</translation>
    </message>
    <message>
        <source>Автоадаптация: ток теста</source>
        <translation>Auto-adaptation: test current</translation>
    </message>
    <message>
        <source>Автоадаптация: время теста</source>
        <translation>Auto-adaptation: test time</translation>
    </message>
    <message>
        <source>Параметр (1402)</source>
        <translation>Parameter (1402)</translation>
    </message>
    <message>
        <source>Параметр (1403)</source>
        <translation>Parameter (1403)</translation>
    </message>
    <message>
        <source>Время (1404)</source>
        <translation>Time (1404)</translation>
    </message>
    <message>
        <source>Параметр (1405)</source>
        <translation>Parameter (1405)</translation>
    </message>
    <message>
        <source>Параметр (1406)</source>
        <translation>Parameter (1406)</translation>
    </message>
    <message>
        <source>Параметр (1407)</source>
        <translation>Parameter (1407)</translation>
    </message>
    <message>
        <source>Параметр (1408)</source>
        <translation>Parameter (1408)</translation>
    </message>
    <message>
        <source>Параметр (1409)</source>
        <translation>Parameter (1409)</translation>
    </message>
    <message>
        <source>Сопротивление (1410)</source>
        <translation>Resistance (1410)</translation>
    </message>
    <message>
        <source>Параметр (1411)</source>
        <translation>Parameter (1411)</translation>
    </message>
    <message>
        <source>Параметр (1412)</source>
        <translation>Parameter (1412)</translation>
    </message>
    <message>
        <source>Напряжение (1413)</source>
        <translation>Voltage (1413)</translation>
    </message>
    <message>
        <source>Параметр (1414)</source>
        <translation>Parameter (1414)</translation>
    </message>
    <message>
        <source>Параметр (1415)</source>
        <translation>Parameter (1415)</translation>
    </message>
    <message>
        <source>Акт. мощность (1417)</source>
        <translation>Active power (1417)</translation>
    </message>
    <message>
        <source>Раскачка: шаг частоты</source>
        <translation>Swing: frequency step</translation>
    </message>
    <message>
        <source>Акт. мощность (1420)</source>
        <translation>Active power (1420)</translation>
    </message>
    <message>
        <source>Параметр (1421)</source>
        <translation>Parameter (1421)</translation>
    </message>
    <message>
        <source>Спецалг.: отклонение давления</source>
        <translation>Spec. alg.: pressure deviation</translation>
    </message>
    <message>
        <source>Раскачка: темп разгона</source>
        <translation>Swing: ramp up</translation>
    </message>
    <message>
        <source>Раскачка: темп торможения</source>
        <translation>Swing: ramp down</translation>
    </message>
    <message>
        <source>Спецалг.: предел загрузки</source>
        <translation>Spec. alg.: load limit</translation>
    </message>
    <message>
        <source>Спецалг.: предел тока</source>
        <translation>Spec. alg.: current limit</translation>
    </message>
    <message>
        <source>Спецалг.: гистерезис тока</source>
        <translation>Spec. alg.: current hysteresis</translation>
    </message>
    <message>
        <source>Параметр (1431)</source>
        <translation>Parameter (1431)</translation>
    </message>
    <message>
        <source>Параметр (1432)</source>
        <translation>Parameter (1432)</translation>
    </message>
    <message>
        <source>Параметр (1433)</source>
        <translation>Parameter (1433)</translation>
    </message>
    <message>
        <source>Время (1434)</source>
        <translation>Time (1434)</translation>
    </message>
    <message>
        <source>Параметр (1435)</source>
        <translation>Parameter (1435)</translation>
    </message>
    <message>
        <source>Параметр (1436)</source>
        <translation>Parameter (1436)</translation>
    </message>
    <message>
        <source>Частота (1437)</source>
        <translation>Frequency (1437)</translation>
    </message>
    <message>
        <source>Ток (1439)</source>
        <translation>Current (1439)</translation>
    </message>
    <message>
        <source>Автонастройка: напр. теста</source>
        <translation>Auto-tuning: test voltage</translation>
    </message>
    <message>
        <source>Автонастройка: ток теста</source>
        <translation>Auto-tuning: test current</translation>
    </message>
    <message>
        <source>Автонастройка: время теста</source>
        <translation>Auto-tuning: test time</translation>
    </message>
    <message>
        <source>Процент (1444)</source>
        <translation>Percentage (1444)</translation>
    </message>
    <message>
        <source>Параметр (1445)</source>
        <translation>Parameter (1445)</translation>
    </message>
    <message>
        <source>Спецалг.: уставка давления 2</source>
        <translation>Spec. alg.: pressure set-point 2</translation>
    </message>
    <message>
        <source>Автонастройка</source>
        <translation>Auto tuning</translation>
    </message>
    <message>
        <source>Параметр (1448)</source>
        <translation>Parameter (1448)</translation>
    </message>
    <message>
        <source>Спецалг.: точка 1</source>
        <translation>Spec. alg.: point 1</translation>
    </message>
    <message>
        <source>Спецалг.: точка 2</source>
        <translation>Spec. alg.: point 2</translation>
    </message>
    <message>
        <source>Спецалг.: точка 4</source>
        <translation>Spec. alg.: point 4</translation>
    </message>
    <message>
        <source>Спецалг.: точка 5</source>
        <translation>Spec. alg.: point 5</translation>
    </message>
    <message>
        <source>Спецалг.: точка 6</source>
        <translation>Spec. alg.: point 6</translation>
    </message>
    <message>
        <source>Спецалг.: точка 7</source>
        <translation>Spec. alg.: point 7</translation>
    </message>
    <message>
        <source>Спецалг.: точка 8</source>
        <translation>Spec. alg.: point 8</translation>
    </message>
    <message>
        <source>Спецалг.: точка 9</source>
        <translation>Spec. alg.: point 9</translation>
    </message>
    <message>
        <source>Спецалг.: точка 10</source>
        <translation>Spec. alg.: point 10</translation>
    </message>
    <message>
        <source>Спецалг.: точка 11</source>
        <translation>Spec. alg.: point 11</translation>
    </message>
    <message>
        <source>Спецалг.: точка 12</source>
        <translation>Spec. alg.: point 12</translation>
    </message>
    <message>
        <source>Спецалг.: макс. расход</source>
        <translation>Spec. alg.: max flow</translation>
    </message>
    <message>
        <source>Параметр (1463)</source>
        <translation>Parameter (1463)</translation>
    </message>
    <message>
        <source>Автонастройка: R статора</source>
        <translation>Auto-tuning: stator R</translation>
    </message>
    <message>
        <source>Автонастройка: R ротора</source>
        <translation>Auto-tuning: rotor R</translation>
    </message>
    <message>
        <source>Автонастройка: L намагнич.</source>
        <translation>Auto-tuning: magnetising L</translation>
    </message>
    <message>
        <source>Автонастройка: L рассеяния</source>
        <translation>Auto-tuning: leakage L</translation>
    </message>
    <message>
        <source>Автонастройка: ток намагнич.</source>
        <translation>Auto-tuning: magnetising current</translation>
    </message>
    <message>
        <source>Автонастройка: Т ротора</source>
        <translation>Auto-tuning: rotor time const.</translation>
    </message>
    <message>
        <source>Автонастройка: Кп скорости</source>
        <translation>Auto-tuning: speed P gain</translation>
    </message>
    <message>
        <source>Автонастройка: Ти скорости</source>
        <translation>Auto-tuning: speed I time</translation>
    </message>
    <message>
        <source>Автонастройка: Кп тока</source>
        <translation>Auto-tuning: current P gain</translation>
    </message>
    <message>
        <source>Параметр (1473)</source>
        <translation>Parameter (1473)</translation>
    </message>
    <message>
        <source>Автоадаптация: тип</source>
        <translation>Auto-adaptation: type</translation>
    </message>
    <message>
        <source>Параметр (1475)</source>
        <translation>Parameter (1475)</translation>
    </message>
    <message>
        <source>Отключение питания сети</source>
        <translation>Mains power off</translation>
    </message>
    <message>
        <source>Увел. момент: длительность</source>
        <translation>High torque: duration</translation>
    </message>
    <message>
        <source>Параметр (1481)</source>
        <translation>Parameter (1481)</translation>
    </message>
    <message>
        <source>Подключение счётчика</source>
        <translation>Meter connection</translation>
    </message>
    <message>
        <source>Показывать разрешение АПВ</source>
        <translation>Show restart permission</translation>
    </message>
    <message>
        <source>Дисб. напр.: разреш. АПВ</source>
        <translation>Voltage unbalance: restart enable</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: разреш. АПВ</source>
        <translation>Input current unbalance: restart enable</translation>
    </message>
    <message>
        <source>Перегруз: разреш. АПВ</source>
        <translation>Overload: restart enable</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: разреш. АПВ</source>
        <translation>PMM out of sync: restart enable</translation>
    </message>
    <message>
        <source>Т-ра двиг.: разреш. АПВ</source>
        <translation>Motor temperature: restart enable</translation>
    </message>
    <message>
        <source>P на приёме: разреш. АПВ</source>
        <translation>Intake pressure: restart enable</translation>
    </message>
    <message>
        <source>P на выкиде: разреш. АПВ</source>
        <translation>Discharge pressure: restart enable</translation>
    </message>
    <message>
        <source>R изоляции: разреш. АПВ</source>
        <translation>Insulation R: restart enable</translation>
    </message>
    <message>
        <source>Вибрация: разреш. АПВ</source>
        <translation>Vibration: restart enable</translation>
    </message>
    <message>
        <source>Мин. расход: разреш. АПВ</source>
        <translation>Min flow: restart enable</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: разреш. АПВ</source>
        <translation>VSD hardware prot.: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: разреш. АПВ</source>
        <translation>DI 1: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: разреш. АПВ</source>
        <translation>DI 2: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: разреш. АПВ</source>
        <translation>DI 3: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: разреш. АПВ</source>
        <translation>DI 4: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: разреш. АПВ</source>
        <translation>DI 7: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: разреш. АПВ</source>
        <translation>DI 8: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: разреш. АПВ</source>
        <translation>DI 9: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: разреш. АПВ</source>
        <translation>DI 10: restart enable</translation>
    </message>
    <message>
        <source>Ан. вх. 1: разреш. АПВ</source>
        <translation>AI 1: restart enable</translation>
    </message>
    <message>
        <source>Ан. вх. 2: разреш. АПВ</source>
        <translation>AI 2: restart enable</translation>
    </message>
    <message>
        <source>Ан. вх. 3: разреш. АПВ</source>
        <translation>AI 3: restart enable</translation>
    </message>
    <message>
        <source>Ан. вх. 4: разреш. АПВ</source>
        <translation>AI 4: restart enable</translation>
    </message>
    <message>
        <source>Предел тока: разреш. АПВ</source>
        <translation>Current limit: restart enable</translation>
    </message>
    <message>
        <source>Отклонение: значение</source>
        <translation>Deviation: value</translation>
    </message>
    <message>
        <source>Параметр (1515)</source>
        <translation>Parameter (1515)</translation>
    </message>
    <message>
        <source>Параметр (1516)</source>
        <translation>Parameter (1516)</translation>
    </message>
    <message>
        <source>Параметр (1517)</source>
        <translation>Parameter (1517)</translation>
    </message>
    <message>
        <source>Параметр (1520)</source>
        <translation>Parameter (1520)</translation>
    </message>
    <message>
        <source>Время (1521)</source>
        <translation>Time (1521)</translation>
    </message>
    <message>
        <source>Модель: напряжение выхода СУ</source>
        <translation>Model: station output voltage</translation>
    </message>
    <message>
        <source>Параметр (1523)</source>
        <translation>Parameter (1523)</translation>
    </message>
    <message>
        <source>Модель: ток выхода СУ</source>
        <translation>Model: station output current</translation>
    </message>
    <message>
        <source>Модель: мощность выхода СУ</source>
        <translation>Model: station output power</translation>
    </message>
    <message>
        <source>Напряжение (1526)</source>
        <translation>Voltage (1526)</translation>
    </message>
    <message>
        <source>Параметр (1527)</source>
        <translation>Parameter (1527)</translation>
    </message>
    <message>
        <source>Модель: ток ТМПН</source>
        <translation>Model: transformer current</translation>
    </message>
    <message>
        <source>Модель: мощность ТМПН</source>
        <translation>Model: transformer power</translation>
    </message>
    <message>
        <source>Параметр (1530)</source>
        <translation>Parameter (1530)</translation>
    </message>
    <message>
        <source>Напряжение (1531)</source>
        <translation>Voltage (1531)</translation>
    </message>
    <message>
        <source>Параметр (1532)</source>
        <translation>Parameter (1532)</translation>
    </message>
    <message>
        <source>Параметр (1534)</source>
        <translation>Parameter (1534)</translation>
    </message>
    <message>
        <source>Ток (1535)</source>
        <translation>Current (1535)</translation>
    </message>
    <message>
        <source>Модель: падение напр. в кабеле</source>
        <translation>Model: cable voltage drop</translation>
    </message>
    <message>
        <source>Модель: потери в кабеле</source>
        <translation>Model: cable losses</translation>
    </message>
    <message>
        <source>Параметр (1538)</source>
        <translation>Parameter (1538)</translation>
    </message>
    <message>
        <source>Параметр (1539)</source>
        <translation>Parameter (1539)</translation>
    </message>
    <message>
        <source>Модель: потери в ТМПН</source>
        <translation>Model: transformer losses</translation>
    </message>
    <message>
        <source>Параметр (1542)</source>
        <translation>Parameter (1542)</translation>
    </message>
    <message>
        <source>Параметр (1543)</source>
        <translation>Parameter (1543)</translation>
    </message>
    <message>
        <source>Модель: напряжение AB</source>
        <translation>Model: voltage AB</translation>
    </message>
    <message>
        <source>Модель: напряжение BC</source>
        <translation>Model: voltage BC</translation>
    </message>
    <message>
        <source>Модель: напряжение CA</source>
        <translation>Model: voltage CA</translation>
    </message>
    <message>
        <source>Модель: акт. мощность ПЭД</source>
        <translation>Model: motor active power</translation>
    </message>
    <message>
        <source>Модель: коэф. мощности ПЭД</source>
        <translation>Model: motor power factor</translation>
    </message>
    <message>
        <source>Процент (1550)</source>
        <translation>Percentage (1550)</translation>
    </message>
    <message>
        <source>Параметр (1551)</source>
        <translation>Parameter (1551)</translation>
    </message>
    <message>
        <source>Модель: обороты ПЭД</source>
        <translation>Model: motor speed</translation>
    </message>
    <message>
        <source>Напряжение (1554)</source>
        <translation>Voltage (1554)</translation>
    </message>
    <message>
        <source>Ток (1555)</source>
        <translation>Current (1555)</translation>
    </message>
    <message>
        <source>Частота (1556)</source>
        <translation>Frequency (1556)</translation>
    </message>
    <message>
        <source>Параметр (1557)</source>
        <translation>Parameter (1557)</translation>
    </message>
    <message>
        <source>Модель: КПД ПЭД</source>
        <translation>Model: motor efficiency</translation>
    </message>
    <message>
        <source>Модель: скольжение ПЭД</source>
        <translation>Model: motor slip</translation>
    </message>
    <message>
        <source>Перегрев радиатора</source>
        <translation>Heatsink overheat</translation>
    </message>
    <message>
        <source>Перегр. радиат.: запрет пуска</source>
        <translation>Heatsink overheat: start inhibit</translation>
    </message>
    <message>
        <source>Перегр. радиат.: задерж. актив.</source>
        <translation>Heatsink overheat: activation delay</translation>
    </message>
    <message>
        <source>Перегр. радиат.: задерж. срабат.</source>
        <translation>Heatsink overheat: trip delay</translation>
    </message>
    <message>
        <source>Перегр. радиат.: задержка АПВ</source>
        <translation>Heatsink overheat: restart delay</translation>
    </message>
    <message>
        <source>Перегр. радиат.: кол-во АПВ</source>
        <translation>Heatsink overheat: restart limit</translation>
    </message>
    <message>
        <source>Перегр. радиат.: сброс сч. АПВ</source>
        <translation>Heatsink overheat: restart count reset</translation>
    </message>
    <message>
        <source>Перегр. радиат.: уставка</source>
        <translation>Heatsink overheat: set-point</translation>
    </message>
    <message>
        <source>Перегр. радиат.: уставка АПВ</source>
        <translation>Heatsink overheat: restart set-point</translation>
    </message>
    <message>
        <source>Параметр (1569)</source>
        <translation>Parameter (1569)</translation>
    </message>
    <message>
        <source>Параметр (1570)</source>
        <translation>Parameter (1570)</translation>
    </message>
    <message>
        <source>Параметр (1571)</source>
        <translation>Parameter (1571)</translation>
    </message>
    <message>
        <source>Параметр (1572)</source>
        <translation>Parameter (1572)</translation>
    </message>
    <message>
        <source>Параметр (1573)</source>
        <translation>Parameter (1573)</translation>
    </message>
    <message>
        <source>Параметр (1574)</source>
        <translation>Parameter (1574)</translation>
    </message>
    <message>
        <source>Перегр. радиат.: отсчёт задерж.</source>
        <translation>Heatsink overheat: delay countdown</translation>
    </message>
    <message>
        <source>Перегр. радиат.: разреш. АПВ</source>
        <translation>Heatsink overheat: restart enable</translation>
    </message>
    <message>
        <source>Перегр. радиат.: сброс уставок</source>
        <translation>Heatsink overheat: reset to defaults</translation>
    </message>
    <message>
        <source>Спецалг.: время накопления</source>
        <translation>Spec. alg.: accumulation time</translation>
    </message>
    <message>
        <source>Спецалг.: предел роста P</source>
        <translation>Spec. alg.: P rise limit</translation>
    </message>
    <message>
        <source>Спецалг.: предел падения P</source>
        <translation>Spec. alg.: P drop limit</translation>
    </message>
    <message>
        <source>Параметр (1582)</source>
        <translation>Parameter (1582)</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 1</source>
        <translation>Spec. alg.: setting 1</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 2</source>
        <translation>Spec. alg.: setting 2</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 3</source>
        <translation>Spec. alg.: setting 3</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 4</source>
        <translation>Spec. alg.: setting 4</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 5</source>
        <translation>Spec. alg.: setting 5</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 6</source>
        <translation>Spec. alg.: setting 6</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 7</source>
        <translation>Spec. alg.: setting 7</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 8</source>
        <translation>Spec. alg.: setting 8</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 9</source>
        <translation>Spec. alg.: setting 9</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 10</source>
        <translation>Spec. alg.: setting 10</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 11</source>
        <translation>Spec. alg.: setting 11</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 12</source>
        <translation>Spec. alg.: setting 12</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 13</source>
        <translation>Spec. alg.: setting 13</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 14</source>
        <translation>Spec. alg.: setting 14</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 15</source>
        <translation>Spec. alg.: setting 15</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 16</source>
        <translation>Spec. alg.: setting 16</translation>
    </message>
    <message>
        <source>Прокачка РН</source>
        <translation>Pump-down</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 1</source>
        <translation>Pump-down: setting 1</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 2</source>
        <translation>Pump-down: setting 2</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 3</source>
        <translation>Pump-down: setting 3</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 4</source>
        <translation>Pump-down: setting 4</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 5</source>
        <translation>Pump-down: setting 5</translation>
    </message>
    <message>
        <source>Прокачка РН: настройка 6</source>
        <translation>Pump-down: setting 6</translation>
    </message>
    <message>
        <source>Прокачка РН: этап</source>
        <translation>Pump-down: stage</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 25</source>
        <translation>Spec. alg.: setting 25</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 26</source>
        <translation>Spec. alg.: setting 26</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 27</source>
        <translation>Spec. alg.: setting 27</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 29</source>
        <translation>Spec. alg.: setting 29</translation>
    </message>
    <message>
        <source>Параметр (1612)</source>
        <translation>Parameter (1612)</translation>
    </message>
    <message>
        <source>Параметр (1613)</source>
        <translation>Parameter (1613)</translation>
    </message>
    <message>
        <source>Параметр (1614)</source>
        <translation>Parameter (1614)</translation>
    </message>
    <message>
        <source>Ан. вых. 1: тип</source>
        <translation>AO 1: type</translation>
    </message>
    <message>
        <source>Ан. вых. 3: тип</source>
        <translation>AO 3: type</translation>
    </message>
    <message>
        <source>Ан. вых. 4: тип</source>
        <translation>AO 4: type</translation>
    </message>
    <message>
        <source>Ан. вых. 1: значение</source>
        <translation>AO 1: value</translation>
    </message>
    <message>
        <source>Ан. вых. 2: значение</source>
        <translation>AO 2: value</translation>
    </message>
    <message>
        <source>Опт. напр.: по т-ре двигателя</source>
        <translation>Volt. optim.: by motor temp.</translation>
    </message>
    <message>
        <source>Опт. напр.: предел т-ры</source>
        <translation>Volt. optim.: temp. limit</translation>
    </message>
    <message>
        <source>Ан. вых. 1: источник</source>
        <translation>AO 1: source</translation>
    </message>
    <message>
        <source>Ан. вых. 2: источник</source>
        <translation>AO 2: source</translation>
    </message>
    <message>
        <source>Ан. вых. 3: источник</source>
        <translation>AO 3: source</translation>
    </message>
    <message>
        <source>Ан. вых. 4: источник</source>
        <translation>AO 4: source</translation>
    </message>
    <message>
        <source>Ан. вых. 1: шкала min</source>
        <translation>AO 1: scale min</translation>
    </message>
    <message>
        <source>Ан. вых. 2: шкала min</source>
        <translation>AO 2: scale min</translation>
    </message>
    <message>
        <source>Ан. вых. 3: шкала min</source>
        <translation>AO 3: scale min</translation>
    </message>
    <message>
        <source>Ан. вых. 4: шкала min</source>
        <translation>AO 4: scale min</translation>
    </message>
    <message>
        <source>Ан. вых. 1: шкала max</source>
        <translation>AO 1: scale max</translation>
    </message>
    <message>
        <source>Ан. вых. 4: шкала max</source>
        <translation>AO 4: scale max</translation>
    </message>
    <message>
        <source>ЧРП: знак контроля т-ры</source>
        <translation>VSD: temp. control sign</translation>
    </message>
    <message>
        <source>Частота (1638)</source>
        <translation>Frequency (1638)</translation>
    </message>
    <message>
        <source>Параметр (1639)</source>
        <translation>Parameter (1639)</translation>
    </message>
    <message>
        <source>Ток (1640)</source>
        <translation>Current (1640)</translation>
    </message>
    <message>
        <source>Параметр (1641)</source>
        <translation>Parameter (1641)</translation>
    </message>
    <message>
        <source>Параметр (1642)</source>
        <translation>Parameter (1642)</translation>
    </message>
    <message>
        <source>Параметр (1643)</source>
        <translation>Parameter (1643)</translation>
    </message>
    <message>
        <source>Плата расширения</source>
        <translation>Extension board</translation>
    </message>
    <message>
        <source>Ток (1645)</source>
        <translation>Current (1645)</translation>
    </message>
    <message>
        <source>Спецалг.: задержка датчика P</source>
        <translation>Spec. alg.: P sensor delay</translation>
    </message>
    <message>
        <source>Параметр (1647)</source>
        <translation>Parameter (1647)</translation>
    </message>
    <message>
        <source>Мощность двигателя</source>
        <translation>Motor power</translation>
    </message>
    <message>
        <source>Недогруз: АПВ по времени</source>
        <translation>Underload: restart by time</translation>
    </message>
    <message>
        <source>Акт. мощность (1653)</source>
        <translation>Active power (1653)</translation>
    </message>
    <message>
        <source>SCADA: запросы</source>
        <translation>SCADA: requests</translation>
    </message>
    <message>
        <source>SCADA: ошибки</source>
        <translation>SCADA: errors</translation>
    </message>
    <message>
        <source>Сброс счётчиков SCADA</source>
        <translation>Reset SCADA counters</translation>
    </message>
    <message>
        <source>Имя месторождения</source>
        <translation>Oil field name</translation>
    </message>
    <message>
        <source>Имя куста</source>
        <translation>Well pad name</translation>
    </message>
    <message>
        <source>Имя скважины</source>
        <translation>Well name</translation>
    </message>
    <message>
        <source>Использовать имя скважины/куста/месторождения</source>
        <translation>Use well, pad and field names</translation>
    </message>
    <message>
        <source>Связь с ЧРП: период опроса</source>
        <translation>VSD link: request period</translation>
    </message>
    <message>
        <source>Меню технолога</source>
        <translation>Technologist menu</translation>
    </message>
    <message>
        <source>Меню технолога: строка 1</source>
        <translation>Technologist menu: row 1</translation>
    </message>
    <message>
        <source>Меню технолога: строка 2</source>
        <translation>Technologist menu: row 2</translation>
    </message>
    <message>
        <source>Меню технолога: строка 3</source>
        <translation>Technologist menu: row 3</translation>
    </message>
    <message>
        <source>Меню технолога: строка 4</source>
        <translation>Technologist menu: row 4</translation>
    </message>
    <message>
        <source>Меню технолога: строка 6</source>
        <translation>Technologist menu: row 6</translation>
    </message>
    <message>
        <source>Меню технолога: строка 7</source>
        <translation>Technologist menu: row 7</translation>
    </message>
    <message>
        <source>Меню технолога: строка 8</source>
        <translation>Technologist menu: row 8</translation>
    </message>
    <message>
        <source>Меню технолога: строка 9</source>
        <translation>Technologist menu: row 9</translation>
    </message>
    <message>
        <source>Меню технолога: строка 10</source>
        <translation>Technologist menu: row 10</translation>
    </message>
    <message>
        <source>Меню технолога: строка 11</source>
        <translation>Technologist menu: row 11</translation>
    </message>
    <message>
        <source>Меню технолога: строка 12</source>
        <translation>Technologist menu: row 12</translation>
    </message>
    <message>
        <source>Меню технолога: строка 14</source>
        <translation>Technologist menu: row 14</translation>
    </message>
    <message>
        <source>Опт. напр.: при пуске</source>
        <translation>Volt. optimisation: at start</translation>
    </message>
    <message>
        <source>Поддержание/следование</source>
        <translation>Maintain/follow</translation>
    </message>
    <message>
        <source>Индуктивность вых. фильтра</source>
        <translation>Output filter inductance</translation>
    </message>
    <message>
        <source>Ёмкость вых. фильтра</source>
        <translation>Output filter capacitance</translation>
    </message>
    <message>
        <source>Напряжение (1686)</source>
        <translation>Voltage (1686)</translation>
    </message>
    <message>
        <source>ЧРП: предел тока утечки</source>
        <translation>VSD: leakage current limit</translation>
    </message>
    <message>
        <source>ЧРП: дисбаланс ветвей</source>
        <translation>VSD: branch unbalance limit</translation>
    </message>
    <message>
        <source>Температура (1689)</source>
        <translation>Temperature (1689)</translation>
    </message>
    <message>
        <source>Время (1690)</source>
        <translation>Time (1690)</translation>
    </message>
    <message>
        <source>Параметр (1692)</source>
        <translation>Parameter (1692)</translation>
    </message>
    <message>
        <source>Параметр (1694)</source>
        <translation>Parameter (1694)</translation>
    </message>
    <message>
        <source>Параметр (1695)</source>
        <translation>Parameter (1695)</translation>
    </message>
    <message>
        <source>Параметр (1696)</source>
        <translation>Parameter (1696)</translation>
    </message>
    <message>
        <source>Параметр (1697)</source>
        <translation>Parameter (1697)</translation>
    </message>
    <message>
        <source>Параметр (1698)</source>
        <translation>Parameter (1698)</translation>
    </message>
    <message>
        <source>Параметр (1699)</source>
        <translation>Parameter (1699)</translation>
    </message>
    <message>
        <source>Параметр (1700)</source>
        <translation>Parameter (1700)</translation>
    </message>
    <message>
        <source>Связь с ЧРП: адрес</source>
        <translation>VSD link: address</translation>
    </message>
    <message>
        <source>Связь с ЧРП: чётность</source>
        <translation>VSD link: parity</translation>
    </message>
    <message>
        <source>Связь с ЧРП: скорость</source>
        <translation>VSD link: baud rate</translation>
    </message>
    <message>
        <source>Связь с ЧРП: межкадр. пауза</source>
        <translation>VSD link: inter-frame delay</translation>
    </message>
    <message>
        <source>Связь с ЧРП: кол-во повторов</source>
        <translation>VSD link: retries</translation>
    </message>
    <message>
        <source>Связь с ЧРП: канал</source>
        <translation>VSD link: channel</translation>
    </message>
    <message>
        <source>ЧРП: ёмкость звена DC</source>
        <translation>VSD: DC link capacitance</translation>
    </message>
    <message>
        <source>ЧРП: мин. напряжение DC</source>
        <translation>VSD: DC undervoltage limit</translation>
    </message>
    <message>
        <source>ЧРП: тестовый режим</source>
        <translation>VSD: controller test mode</translation>
    </message>
    <message>
        <source>Прокачка газа: порог тока</source>
        <translation>Gas pumping: current threshold</translation>
    </message>
    <message>
        <source>Прокачка газа: порог загрузки</source>
        <translation>Gas pumping: load threshold</translation>
    </message>
    <message>
        <source>Прокачка газа: кол-во повторов</source>
        <translation>Gas pumping: repeat limit</translation>
    </message>
    <message>
        <source>Полная мощность (1717)</source>
        <translation>Apparent power (1717)</translation>
    </message>
    <message>
        <source>Прокачка газа: снижение F</source>
        <translation>Gas pumping: frequency drop</translation>
    </message>
    <message>
        <source>Параметр (1719)</source>
        <translation>Parameter (1719)</translation>
    </message>
    <message>
        <source>Параметр (1720)</source>
        <translation>Parameter (1720)</translation>
    </message>
    <message>
        <source>Частота (1721)</source>
        <translation>Frequency (1721)</translation>
    </message>
    <message>
        <source>Параметр (1722)</source>
        <translation>Parameter (1722)</translation>
    </message>
    <message>
        <source>Параметр (1723)</source>
        <translation>Parameter (1723)</translation>
    </message>
    <message>
        <source>Процент (1724)</source>
        <translation>Percentage (1724)</translation>
    </message>
    <message>
        <source>Параметр (1725)</source>
        <translation>Parameter (1725)</translation>
    </message>
    <message>
        <source>Прокачка газа: по загрузке</source>
        <translation>Gas pumping: by load</translation>
    </message>
    <message>
        <source>Прокачка газа: возврат на F1</source>
        <translation>Gas pumping: return to F1</translation>
    </message>
    <message>
        <source>Прокачка газа: время F1</source>
        <translation>Gas pumping: time F1</translation>
    </message>
    <message>
        <source>Рел. вых. 5: действие</source>
        <translation>Relay 5: action</translation>
    </message>
    <message>
        <source>Рел. вых. 6: действие</source>
        <translation>Relay 6: action</translation>
    </message>
    <message>
        <source>Рел. вых. 7: действие</source>
        <translation>Relay 7: action</translation>
    </message>
    <message>
        <source>Рел. вых. 8: действие</source>
        <translation>Relay 8: action</translation>
    </message>
    <message>
        <source>Рел. вых. 9: действие</source>
        <translation>Relay 9: action</translation>
    </message>
    <message>
        <source>Рел. вых. 10: действие</source>
        <translation>Relay 10: action</translation>
    </message>
    <message>
        <source>Рел. вых. 11: действие</source>
        <translation>Relay 11: action</translation>
    </message>
    <message>
        <source>Рел. вых. 12: действие</source>
        <translation>Relay 12: action</translation>
    </message>
    <message>
        <source>Рел. вых. 1: причина</source>
        <translation>Relay 1: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 2: причина</source>
        <translation>Relay 2: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 4: причина</source>
        <translation>Relay 4: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 5: причина</source>
        <translation>Relay 5: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 6: причина</source>
        <translation>Relay 6: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 7: причина</source>
        <translation>Relay 7: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 8: причина</source>
        <translation>Relay 8: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 9: причина</source>
        <translation>Relay 9: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 10: причина</source>
        <translation>Relay 10: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 11: причина</source>
        <translation>Relay 11: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 1: задержка</source>
        <translation>Relay 1: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 2: задержка</source>
        <translation>Relay 2: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 3: задержка</source>
        <translation>Relay 3: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 4: задержка</source>
        <translation>Relay 4: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 5: задержка</source>
        <translation>Relay 5: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 6: задержка</source>
        <translation>Relay 6: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 7: задержка</source>
        <translation>Relay 7: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 9: задержка</source>
        <translation>Relay 9: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 10: задержка</source>
        <translation>Relay 10: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 11: задержка</source>
        <translation>Relay 11: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 12: задержка</source>
        <translation>Relay 12: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 2: удержание</source>
        <translation>Relay 2: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 3: удержание</source>
        <translation>Relay 3: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 4: удержание</source>
        <translation>Relay 4: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 5: удержание</source>
        <translation>Relay 5: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 6: удержание</source>
        <translation>Relay 6: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 7: удержание</source>
        <translation>Relay 7: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 8: удержание</source>
        <translation>Relay 8: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 9: удержание</source>
        <translation>Relay 9: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 10: удержание</source>
        <translation>Relay 10: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 11: удержание</source>
        <translation>Relay 11: hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 12: удержание</source>
        <translation>Relay 12: hold time</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: состояние</source>
        <translation>DI 13: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: состояние</source>
        <translation>DI 14: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: состояние</source>
        <translation>DI 16: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: состояние</source>
        <translation>DI 17: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: состояние</source>
        <translation>DI 18: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: состояние</source>
        <translation>DI 19: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: состояние</source>
        <translation>DI 21: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: состояние</source>
        <translation>DI 22: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: состояние</source>
        <translation>DI 23: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: состояние</source>
        <translation>DI 24: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: действие</source>
        <translation>DI 13: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: тип</source>
        <translation>DI 13: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: сброс уставок</source>
        <translation>DI 13: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 13</source>
        <translation>DI 13 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: запрет пуска</source>
        <translation>DI 13: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: задерж. актив.</source>
        <translation>DI 13: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: задерж. срабат.</source>
        <translation>DI 13: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: задержка АПВ</source>
        <translation>DI 13: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: кол-во АПВ</source>
        <translation>DI 13: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: сброс сч. АПВ</source>
        <translation>DI 13: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1797)</source>
        <translation>Parameter (1797)</translation>
    </message>
    <message>
        <source>Частота (1798)</source>
        <translation>Frequency (1798)</translation>
    </message>
    <message>
        <source>Параметр (1799)</source>
        <translation>Parameter (1799)</translation>
    </message>
    <message>
        <source>Параметр (1801)</source>
        <translation>Parameter (1801)</translation>
    </message>
    <message>
        <source>Ток (1802)</source>
        <translation>Current (1802)</translation>
    </message>
    <message>
        <source>Параметр (1803)</source>
        <translation>Parameter (1803)</translation>
    </message>
    <message>
        <source>Напряжение (1805)</source>
        <translation>Voltage (1805)</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: отсчёт задерж.</source>
        <translation>DI 13: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: разреш. АПВ</source>
        <translation>DI 13: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: действие</source>
        <translation>DI 14: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: тип</source>
        <translation>DI 14: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: сброс уставок</source>
        <translation>DI 14: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 14</source>
        <translation>DI 14 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: запрет пуска</source>
        <translation>DI 14: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: задерж. актив.</source>
        <translation>DI 14: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: задерж. срабат.</source>
        <translation>DI 14: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: задержка АПВ</source>
        <translation>DI 14: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: кол-во АПВ</source>
        <translation>DI 14: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: сброс сч. АПВ</source>
        <translation>DI 14: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1819)</source>
        <translation>Parameter (1819)</translation>
    </message>
    <message>
        <source>Параметр (1820)</source>
        <translation>Parameter (1820)</translation>
    </message>
    <message>
        <source>Полная мощность (1821)</source>
        <translation>Apparent power (1821)</translation>
    </message>
    <message>
        <source>Ток (1823)</source>
        <translation>Current (1823)</translation>
    </message>
    <message>
        <source>Параметр (1824)</source>
        <translation>Parameter (1824)</translation>
    </message>
    <message>
        <source>Параметр (1825)</source>
        <translation>Parameter (1825)</translation>
    </message>
    <message>
        <source>Напряжение (1827)</source>
        <translation>Voltage (1827)</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: отсчёт задерж.</source>
        <translation>DI 14: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: разреш. АПВ</source>
        <translation>DI 14: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: действие</source>
        <translation>DI 15: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: тип</source>
        <translation>DI 15: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: сброс уставок</source>
        <translation>DI 15: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 15</source>
        <translation>DI 15 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: запрет пуска</source>
        <translation>DI 15: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: задерж. актив.</source>
        <translation>DI 15: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: задерж. срабат.</source>
        <translation>DI 15: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: задержка АПВ</source>
        <translation>DI 15: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: кол-во АПВ</source>
        <translation>DI 15: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: сброс сч. АПВ</source>
        <translation>DI 15: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1841)</source>
        <translation>Parameter (1841)</translation>
    </message>
    <message>
        <source>Параметр (1842)</source>
        <translation>Parameter (1842)</translation>
    </message>
    <message>
        <source>Параметр (1843)</source>
        <translation>Parameter (1843)</translation>
    </message>
    <message>
        <source>Параметр (1845)</source>
        <translation>Parameter (1845)</translation>
    </message>
    <message>
        <source>Процент (1846)</source>
        <translation>Percentage (1846)</translation>
    </message>
    <message>
        <source>Параметр (1847)</source>
        <translation>Parameter (1847)</translation>
    </message>
    <message>
        <source>Параметр (1849)</source>
        <translation>Parameter (1849)</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: отсчёт задерж.</source>
        <translation>DI 15: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: разреш. АПВ</source>
        <translation>DI 15: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: действие</source>
        <translation>DI 16: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: тип</source>
        <translation>DI 16: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: сброс уставок</source>
        <translation>DI 16: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 16</source>
        <translation>DI 16 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: запрет пуска</source>
        <translation>DI 16: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: задерж. актив.</source>
        <translation>DI 16: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: задерж. срабат.</source>
        <translation>DI 16: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: задержка АПВ</source>
        <translation>DI 16: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: кол-во АПВ</source>
        <translation>DI 16: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: сброс сч. АПВ</source>
        <translation>DI 16: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1863)</source>
        <translation>Parameter (1863)</translation>
    </message>
    <message>
        <source>Параметр (1864)</source>
        <translation>Parameter (1864)</translation>
    </message>
    <message>
        <source>Параметр (1865)</source>
        <translation>Parameter (1865)</translation>
    </message>
    <message>
        <source>Процент (1867)</source>
        <translation>Percentage (1867)</translation>
    </message>
    <message>
        <source>Параметр (1868)</source>
        <translation>Parameter (1868)</translation>
    </message>
    <message>
        <source>Ток (1869)</source>
        <translation>Current (1869)</translation>
    </message>
    <message>
        <source>Параметр (1871)</source>
        <translation>Parameter (1871)</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: отсчёт задерж.</source>
        <translation>DI 16: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: разреш. АПВ</source>
        <translation>DI 16: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: действие</source>
        <translation>DI 17: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: тип</source>
        <translation>DI 17: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: сброс уставок</source>
        <translation>DI 17: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 17</source>
        <translation>DI 17 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: запрет пуска</source>
        <translation>DI 17: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: задерж. актив.</source>
        <translation>DI 17: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: задерж. срабат.</source>
        <translation>DI 17: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: задержка АПВ</source>
        <translation>DI 17: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: кол-во АПВ</source>
        <translation>DI 17: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: сброс сч. АПВ</source>
        <translation>DI 17: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1885)</source>
        <translation>Parameter (1885)</translation>
    </message>
    <message>
        <source>Параметр (1886)</source>
        <translation>Parameter (1886)</translation>
    </message>
    <message>
        <source>Параметр (1887)</source>
        <translation>Parameter (1887)</translation>
    </message>
    <message>
        <source>Параметр (1889)</source>
        <translation>Parameter (1889)</translation>
    </message>
    <message>
        <source>Параметр (1890)</source>
        <translation>Parameter (1890)</translation>
    </message>
    <message>
        <source>Напряжение (1891)</source>
        <translation>Voltage (1891)</translation>
    </message>
    <message>
        <source>Параметр (1893)</source>
        <translation>Parameter (1893)</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: отсчёт задерж.</source>
        <translation>DI 17: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: разреш. АПВ</source>
        <translation>DI 17: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: действие</source>
        <translation>DI 18: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: тип</source>
        <translation>DI 18: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: сброс уставок</source>
        <translation>DI 18: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 18</source>
        <translation>DI 18 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: запрет пуска</source>
        <translation>DI 18: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: задерж. актив.</source>
        <translation>DI 18: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: задерж. срабат.</source>
        <translation>DI 18: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: задержка АПВ</source>
        <translation>DI 18: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: кол-во АПВ</source>
        <translation>DI 18: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: сброс сч. АПВ</source>
        <translation>DI 18: restart count reset</translation>
    </message>
    <message>
        <source>Частота (1907)</source>
        <translation>Frequency (1907)</translation>
    </message>
    <message>
        <source>Параметр (1908)</source>
        <translation>Parameter (1908)</translation>
    </message>
    <message>
        <source>Параметр (1909)</source>
        <translation>Parameter (1909)</translation>
    </message>
    <message>
        <source>Параметр (1911)</source>
        <translation>Parameter (1911)</translation>
    </message>
    <message>
        <source>Процент (1912)</source>
        <translation>Percentage (1912)</translation>
    </message>
    <message>
        <source>Параметр (1913)</source>
        <translation>Parameter (1913)</translation>
    </message>
    <message>
        <source>Параметр (1915)</source>
        <translation>Parameter (1915)</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: отсчёт задерж.</source>
        <translation>DI 18: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: разреш. АПВ</source>
        <translation>DI 18: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: действие</source>
        <translation>DI 19: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: тип</source>
        <translation>DI 19: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: сброс уставок</source>
        <translation>DI 19: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 19</source>
        <translation>DI 19 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: запрет пуска</source>
        <translation>DI 19: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: задерж. актив.</source>
        <translation>DI 19: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: задерж. срабат.</source>
        <translation>DI 19: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: задержка АПВ</source>
        <translation>DI 19: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: кол-во АПВ</source>
        <translation>DI 19: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: сброс сч. АПВ</source>
        <translation>DI 19: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1929)</source>
        <translation>Parameter (1929)</translation>
    </message>
    <message>
        <source>Параметр (1930)</source>
        <translation>Parameter (1930)</translation>
    </message>
    <message>
        <source>Процент (1931)</source>
        <translation>Percentage (1931)</translation>
    </message>
    <message>
        <source>Параметр (1933)</source>
        <translation>Parameter (1933)</translation>
    </message>
    <message>
        <source>Акт. мощность (1934)</source>
        <translation>Active power (1934)</translation>
    </message>
    <message>
        <source>Процент (1935)</source>
        <translation>Percentage (1935)</translation>
    </message>
    <message>
        <source>Параметр (1937)</source>
        <translation>Parameter (1937)</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: отсчёт задерж.</source>
        <translation>DI 19: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: разреш. АПВ</source>
        <translation>DI 19: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: действие</source>
        <translation>DI 20: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: тип</source>
        <translation>DI 20: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: сброс уставок</source>
        <translation>DI 20: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 20</source>
        <translation>DI 20 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: запрет пуска</source>
        <translation>DI 20: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: задерж. актив.</source>
        <translation>DI 20: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: задерж. срабат.</source>
        <translation>DI 20: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: задержка АПВ</source>
        <translation>DI 20: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: кол-во АПВ</source>
        <translation>DI 20: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: сброс сч. АПВ</source>
        <translation>DI 20: restart count reset</translation>
    </message>
    <message>
        <source>Время (1951)</source>
        <translation>Time (1951)</translation>
    </message>
    <message>
        <source>Частота (1952)</source>
        <translation>Frequency (1952)</translation>
    </message>
    <message>
        <source>Параметр (1953)</source>
        <translation>Parameter (1953)</translation>
    </message>
    <message>
        <source>Частота (1955)</source>
        <translation>Frequency (1955)</translation>
    </message>
    <message>
        <source>Параметр (1956)</source>
        <translation>Parameter (1956)</translation>
    </message>
    <message>
        <source>Процент (1957)</source>
        <translation>Percentage (1957)</translation>
    </message>
    <message>
        <source>Параметр (1959)</source>
        <translation>Parameter (1959)</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: отсчёт задерж.</source>
        <translation>DI 20: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: разреш. АПВ</source>
        <translation>DI 20: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: действие</source>
        <translation>DI 21: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: тип</source>
        <translation>DI 21: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: сброс уставок</source>
        <translation>DI 21: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 21</source>
        <translation>DI 21 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: запрет пуска</source>
        <translation>DI 21: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: задерж. актив.</source>
        <translation>DI 21: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: задерж. срабат.</source>
        <translation>DI 21: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: задержка АПВ</source>
        <translation>DI 21: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: кол-во АПВ</source>
        <translation>DI 21: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: сброс сч. АПВ</source>
        <translation>DI 21: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1973)</source>
        <translation>Parameter (1973)</translation>
    </message>
    <message>
        <source>Параметр (1974)</source>
        <translation>Parameter (1974)</translation>
    </message>
    <message>
        <source>Параметр (1975)</source>
        <translation>Parameter (1975)</translation>
    </message>
    <message>
        <source>Параметр (1977)</source>
        <translation>Parameter (1977)</translation>
    </message>
    <message>
        <source>Параметр (1978)</source>
        <translation>Parameter (1978)</translation>
    </message>
    <message>
        <source>Параметр (1979)</source>
        <translation>Parameter (1979)</translation>
    </message>
    <message>
        <source>Параметр (1981)</source>
        <translation>Parameter (1981)</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: отсчёт задерж.</source>
        <translation>DI 21: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: разреш. АПВ</source>
        <translation>DI 21: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: действие</source>
        <translation>DI 22: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: тип</source>
        <translation>DI 22: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: сброс уставок</source>
        <translation>DI 22: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 22</source>
        <translation>DI 22 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: запрет пуска</source>
        <translation>DI 22: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: задерж. актив.</source>
        <translation>DI 22: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: задерж. срабат.</source>
        <translation>DI 22: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: задержка АПВ</source>
        <translation>DI 22: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: кол-во АПВ</source>
        <translation>DI 22: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: сброс сч. АПВ</source>
        <translation>DI 22: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (1995)</source>
        <translation>Parameter (1995)</translation>
    </message>
    <message>
        <source>Ток (1996)</source>
        <translation>Current (1996)</translation>
    </message>
    <message>
        <source>Параметр (1997)</source>
        <translation>Parameter (1997)</translation>
    </message>
    <message>
        <source>Параметр (1999)</source>
        <translation>Parameter (1999)</translation>
    </message>
    <message>
        <source>Параметр (2000)</source>
        <translation>Parameter (2000)</translation>
    </message>
    <message>
        <source>Параметр (2001)</source>
        <translation>Parameter (2001)</translation>
    </message>
    <message>
        <source>Процент (2003)</source>
        <translation>Percentage (2003)</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: отсчёт задерж.</source>
        <translation>DI 22: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: разреш. АПВ</source>
        <translation>DI 22: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: действие</source>
        <translation>DI 23: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: тип</source>
        <translation>DI 23: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: сброс уставок</source>
        <translation>DI 23: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 23</source>
        <translation>DI 23 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: запрет пуска</source>
        <translation>DI 23: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: задерж. актив.</source>
        <translation>DI 23: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: задерж. срабат.</source>
        <translation>DI 23: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: задержка АПВ</source>
        <translation>DI 23: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: кол-во АПВ</source>
        <translation>DI 23: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: сброс сч. АПВ</source>
        <translation>DI 23: restart count reset</translation>
    </message>
    <message>
        <source>Параметр (2017)</source>
        <translation>Parameter (2017)</translation>
    </message>
    <message>
        <source>Параметр (2018)</source>
        <translation>Parameter (2018)</translation>
    </message>
    <message>
        <source>Параметр (2019)</source>
        <translation>Parameter (2019)</translation>
    </message>
    <message>
        <source>Параметр (2021)</source>
        <translation>Parameter (2021)</translation>
    </message>
    <message>
        <source>Параметр (2022)</source>
        <translation>Parameter (2022)</translation>
    </message>
    <message>
        <source>Параметр (2023)</source>
        <translation>Parameter (2023)</translation>
    </message>
    <message>
        <source>Параметр (2025)</source>
        <translation>Parameter (2025)</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: отсчёт задерж.</source>
        <translation>DI 23: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: разреш. АПВ</source>
        <translation>DI 23: restart enable</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: действие</source>
        <translation>DI 24: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: тип</source>
        <translation>DI 24: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: сброс уставок</source>
        <translation>DI 24: reset to defaults</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 24</source>
        <translation>DI 24 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: запрет пуска</source>
        <translation>DI 24: start inhibit</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: задерж. актив.</source>
        <translation>DI 24: activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: задерж. срабат.</source>
        <translation>DI 24: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: задержка АПВ</source>
        <translation>DI 24: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: кол-во АПВ</source>
        <translation>DI 24: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: сброс сч. АПВ</source>
        <translation>DI 24: restart count reset</translation>
    </message>
    <message>
        <source>Сопротивление (2039)</source>
        <translation>Resistance (2039)</translation>
    </message>
    <message>
        <source>Параметр (2040)</source>
        <translation>Parameter (2040)</translation>
    </message>
    <message>
        <source>Время (2041)</source>
        <translation>Time (2041)</translation>
    </message>
    <message>
        <source>Параметр (2043)</source>
        <translation>Parameter (2043)</translation>
    </message>
    <message>
        <source>Параметр (2044)</source>
        <translation>Parameter (2044)</translation>
    </message>
    <message>
        <source>Напряжение (2045)</source>
        <translation>Voltage (2045)</translation>
    </message>
    <message>
        <source>Параметр (2047)</source>
        <translation>Parameter (2047)</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: отсчёт задерж.</source>
        <translation>DI 24: delay countdown</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: разреш. АПВ</source>
        <translation>DI 24: restart enable</translation>
    </message>
    <message>
        <source>Спецалг.: источник давления</source>
        <translation>Spec. alg.: pressure source</translation>
    </message>
    <message>
        <source>Блокировка кнопок</source>
        <translation>Key lock</translation>
    </message>
    <message>
        <source>Шлюз</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Температура на приёме</source>
        <translation>Intake temperature</translation>
    </message>
    <message>
        <source>Т-ра на приёме: задерж. актив.</source>
        <translation>Intake temperature: activation delay</translation>
    </message>
    <message>
        <source>Т-ра на приёме: задерж. срабат.</source>
        <translation>Intake temperature: trip delay</translation>
    </message>
    <message>
        <source>Т-ра на приёме: задержка АПВ</source>
        <translation>Intake temperature: restart delay</translation>
    </message>
    <message>
        <source>Т-ра на приёме: кол-во АПВ</source>
        <translation>Intake temperature: restart limit</translation>
    </message>
    <message>
        <source>Т-ра на приёме: сброс сч. АПВ</source>
        <translation>Intake temperature: restart count reset</translation>
    </message>
    <message>
        <source>Т-ра на приёме: уставка</source>
        <translation>Intake temperature: set-point</translation>
    </message>
    <message>
        <source>Т-ра на приёме: уставка АПВ</source>
        <translation>Intake temperature: restart set-point</translation>
    </message>
    <message>
        <source>Параметр (2065)</source>
        <translation>Parameter (2065)</translation>
    </message>
    <message>
        <source>Параметр (2066)</source>
        <translation>Parameter (2066)</translation>
    </message>
    <message>
        <source>Параметр (2068)</source>
        <translation>Parameter (2068)</translation>
    </message>
    <message>
        <source>Температура (2069)</source>
        <translation>Temperature (2069)</translation>
    </message>
    <message>
        <source>Частота (2070)</source>
        <translation>Frequency (2070)</translation>
    </message>
    <message>
        <source>Параметр (2071)</source>
        <translation>Parameter (2071)</translation>
    </message>
    <message>
        <source>Т-ра на приёме: отсчёт задерж.</source>
        <translation>Intake temperature: delay countdown</translation>
    </message>
    <message>
        <source>Параметр (2074)</source>
        <translation>Parameter (2074)</translation>
    </message>
    <message>
        <source>Т-ра на приёме: разреш. АПВ</source>
        <translation>Intake temperature: restart enable</translation>
    </message>
    <message>
        <source>Т-ра на приёме: сброс уставок</source>
        <translation>Intake temperature: reset to defaults</translation>
    </message>
    <message>
        <source>Перегруз: уставка 2</source>
        <translation>Overload: set-point 2</translation>
    </message>
    <message>
        <source>Недогруз: уставка 2</source>
        <translation>Underload: set-point 2</translation>
    </message>
    <message>
        <source>Параметр (2079)</source>
        <translation>Parameter (2079)</translation>
    </message>
    <message>
        <source>ВНР: нач. частота</source>
        <translation>Ramp-up: start frequency</translation>
    </message>
    <message>
        <source>Параметр (2081)</source>
        <translation>Parameter (2081)</translation>
    </message>
    <message>
        <source>ВНР: время шага</source>
        <translation>Ramp-up: step time</translation>
    </message>
    <message>
        <source>P на приёме: Pmax критич.</source>
        <translation>Intake pressure: critical Pmax</translation>
    </message>
    <message>
        <source>P на приёме: тип уставки</source>
        <translation>Intake pressure: limit type</translation>
    </message>
    <message>
        <source>Корректировки</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>ЧРП: тип измерения тока</source>
        <translation>VSD: current measurement</translation>
    </message>
    <message>
        <source>Стоп при потере связи SCADA</source>
        <translation>Stop on SCADA link loss</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС</source>
        <translation>DHS link lost</translation>
    </message>
    <message>
        <source>Связь с ТМС: задерж. актив.</source>
        <translation>DHS link: activation delay</translation>
    </message>
    <message>
        <source>Связь с ТМС: задерж. срабат.</source>
        <translation>DHS link: trip delay</translation>
    </message>
    <message>
        <source>Связь с ТМС: задержка АПВ</source>
        <translation>DHS link: restart delay</translation>
    </message>
    <message>
        <source>Связь с ТМС: кол-во АПВ</source>
        <translation>DHS link: restart limit</translation>
    </message>
    <message>
        <source>Связь с ТМС: сброс сч. АПВ</source>
        <translation>DHS link: restart count reset</translation>
    </message>
    <message>
        <source>Процент (2095)</source>
        <translation>Percentage (2095)</translation>
    </message>
    <message>
        <source>Параметр (2096)</source>
        <translation>Parameter (2096)</translation>
    </message>
    <message>
        <source>Ток (2097)</source>
        <translation>Current (2097)</translation>
    </message>
    <message>
        <source>Параметр (2098)</source>
        <translation>Parameter (2098)</translation>
    </message>
    <message>
        <source>Параметр (2100)</source>
        <translation>Parameter (2100)</translation>
    </message>
    <message>
        <source>Параметр (2101)</source>
        <translation>Parameter (2101)</translation>
    </message>
    <message>
        <source>Параметр (2102)</source>
        <translation>Parameter (2102)</translation>
    </message>
    <message>
        <source>Параметр (2103)</source>
        <translation>Parameter (2103)</translation>
    </message>
    <message>
        <source>Связь с ТМС: отсчёт задерж.</source>
        <translation>DHS link: delay countdown</translation>
    </message>
    <message>
        <source>Параметр (2105)</source>
        <translation>Parameter (2105)</translation>
    </message>
    <message>
        <source>Параметр (2106)</source>
        <translation>Parameter (2106)</translation>
    </message>
    <message>
        <source>Связь с ТМС: разреш. АПВ</source>
        <translation>DHS link: restart enable</translation>
    </message>
    <message>
        <source>Связь с ТМС: сброс уставок</source>
        <translation>DHS link: reset to defaults</translation>
    </message>
    <message>
        <source>Параметр (2109)</source>
        <translation>Parameter (2109)</translation>
    </message>
    <message>
        <source>Акт. мощность (2110)</source>
        <translation>Active power (2110)</translation>
    </message>
    <message>
        <source>Параметр (2111)</source>
        <translation>Parameter (2111)</translation>
    </message>
    <message>
        <source>Ан. вх. 1: режим min</source>
        <translation>AI 1: min mode</translation>
    </message>
    <message>
        <source>Ан. вх. 2: режим min</source>
        <translation>AI 2: min mode</translation>
    </message>
    <message>
        <source>Ан. вх. 3: режим min</source>
        <translation>AI 3: min mode</translation>
    </message>
    <message>
        <source>Ан. вх. 4: режим min</source>
        <translation>AI 4: min mode</translation>
    </message>
    <message>
        <source>Параметр (2117)</source>
        <translation>Parameter (2117)</translation>
    </message>
    <message>
        <source>Параметр (2118)</source>
        <translation>Parameter (2118)</translation>
    </message>
    <message>
        <source>Частота (2119)</source>
        <translation>Frequency (2119)</translation>
    </message>
    <message>
        <source>Параметр (2120)</source>
        <translation>Parameter (2120)</translation>
    </message>
    <message>
        <source>Ток (2121)</source>
        <translation>Current (2121)</translation>
    </message>
    <message>
        <source>Параметр (2122)</source>
        <translation>Parameter (2122)</translation>
    </message>
    <message>
        <source>Параметр (2123)</source>
        <translation>Parameter (2123)</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: имя</source>
        <translation>DI 1: name</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: имя</source>
        <translation>DI 2: name</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: имя</source>
        <translation>DI 3: name</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: имя</source>
        <translation>DI 7: name</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: имя</source>
        <translation>DI 8: name</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: имя</source>
        <translation>DI 9: name</translation>
    </message>
    <message>
        <source>Параметр (2141)</source>
        <translation>Parameter (2141)</translation>
    </message>
    <message>
        <source>Интерфейс счётчика</source>
        <translation>Meter interface</translation>
    </message>
    <message>
        <source>Ток (2143)</source>
        <translation>Current (2143)</translation>
    </message>
    <message>
        <source>Параметр (2144)</source>
        <translation>Parameter (2144)</translation>
    </message>
    <message>
        <source>Параметр (2145)</source>
        <translation>Parameter (2145)</translation>
    </message>
    <message>
        <source>Параметр (2147)</source>
        <translation>Parameter (2147)</translation>
    </message>
    <message>
        <source>Параметр (2148)</source>
        <translation>Parameter (2148)</translation>
    </message>
    <message>
        <source>Параметр (2149)</source>
        <translation>Parameter (2149)</translation>
    </message>
    <message>
        <source>Ток (2150)</source>
        <translation>Current (2150)</translation>
    </message>
    <message>
        <source>Параметр (2151)</source>
        <translation>Parameter (2151)</translation>
    </message>
    <message>
        <source>Выбор режима клавишей Enter</source>
        <translation>Mode select by Enter</translation>
    </message>
    <message>
        <source>Обновить ПО ЧРП?</source>
        <translation>Update VSD software?</translation>
    </message>
    <message>
        <source>R изоляции: период замера</source>
        <translation>Insulation R: measuring period</translation>
    </message>
    <message>
        <source>Частота (2156)</source>
        <translation>Frequency (2156)</translation>
    </message>
    <message>
        <source>Ток (2157)</source>
        <translation>Current (2157)</translation>
    </message>
    <message>
        <source>Процент (2158)</source>
        <translation>Percentage (2158)</translation>
    </message>
    <message>
        <source>Напряжение (2159)</source>
        <translation>Voltage (2159)</translation>
    </message>
    <message>
        <source>Частота пуска (компания)</source>
        <translation>Company start frequency</translation>
    </message>
    <message>
        <source>Пересчитанные значения аналоговых входов</source>
        <translation>Recalculated analog inputs</translation>
    </message>
    <message>
        <source>Параметр (2162)</source>
        <translation>Parameter (2162)</translation>
    </message>
    <message>
        <source>Вых. частота</source>
        <translation>Output frequency</translation>
    </message>
    <message>
        <source>Заданная частота</source>
        <translation>Set frequency</translation>
    </message>
    <message>
        <source>ЧРП: реакт. мощность (10003)</source>
        <translation>VSD: reactive power (10003)</translation>
    </message>
    <message>
        <source>Вых. напряжение</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10005)</source>
        <translation>VSD: parameter (10005)</translation>
    </message>
    <message>
        <source>Способ управления</source>
        <translation>Control method</translation>
    </message>
    <message>
        <source>Направление вращения</source>
        <translation>Rotation direction</translation>
    </message>
    <message>
        <source>Ток фазы U</source>
        <translation>Phase current U</translation>
    </message>
    <message>
        <source>Ток фазы V</source>
        <translation>Phase current V</translation>
    </message>
    <message>
        <source>Ток фазы W</source>
        <translation>Phase current W</translation>
    </message>
    <message>
        <source>Вых. ток</source>
        <translation>Output current</translation>
    </message>
    <message>
        <source>Напряжение DC</source>
        <translation>DC bus voltage</translation>
    </message>
    <message>
        <source>Номинальная мощность ПЭД</source>
        <translation>Motor rated power</translation>
    </message>
    <message>
        <source>Номинальное напряжение ПЭД</source>
        <translation>Motor rated voltage</translation>
    </message>
    <message>
        <source>Номинальный ток ПЭД</source>
        <translation>Motor rated current</translation>
    </message>
    <message>
        <source>Номинальные обороты ПЭД</source>
        <translation>Motor rated speed</translation>
    </message>
    <message>
        <source>Номинальная частота ПЭД</source>
        <translation>Motor rated frequency</translation>
    </message>
    <message>
        <source>Номинальный cos φ ПЭД</source>
        <translation>Motor rated power factor</translation>
    </message>
    <message>
        <source>ЧРП: компенсация мёртв. врем.</source>
        <translation>VSD: dead time compensation</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10022)</source>
        <translation>VSD: parameter (10022)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10023)</source>
        <translation>VSD: parameter (10023)</translation>
    </message>
    <message>
        <source>Число пар полюсов</source>
        <translation>Motor pole pairs</translation>
    </message>
    <message>
        <source>Минимальная частота</source>
        <translation>Minimum frequency</translation>
    </message>
    <message>
        <source>Максимальная частота</source>
        <translation>Maximum frequency</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10027)</source>
        <translation>VSD: parameter (10027)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10028)</source>
        <translation>VSD: frequency (10028)</translation>
    </message>
    <message>
        <source>Тип кривой U/f</source>
        <translation>U/f curve type</translation>
    </message>
    <message>
        <source>U/f точка 1: напряжение</source>
        <translation>U/f point 1: voltage</translation>
    </message>
    <message>
        <source>U/f точка 1: частота</source>
        <translation>U/f point 1: frequency</translation>
    </message>
    <message>
        <source>U/f точка 2: напряжение</source>
        <translation>U/f point 2: voltage</translation>
    </message>
    <message>
        <source>U/f точка 2: частота</source>
        <translation>U/f point 2: frequency</translation>
    </message>
    <message>
        <source>U/f точка 3: напряжение</source>
        <translation>U/f point 3: voltage</translation>
    </message>
    <message>
        <source>U/f точка 3: частота</source>
        <translation>U/f point 3: frequency</translation>
    </message>
    <message>
        <source>U/f точка 4: напряжение</source>
        <translation>U/f point 4: voltage</translation>
    </message>
    <message>
        <source>U/f точка 4: частота</source>
        <translation>U/f point 4: frequency</translation>
    </message>
    <message>
        <source>U/f точка 5: напряжение</source>
        <translation>U/f point 5: voltage</translation>
    </message>
    <message>
        <source>U/f точка 5: частота</source>
        <translation>U/f point 5: frequency</translation>
    </message>
    <message>
        <source>U/f точка 6: напряжение</source>
        <translation>U/f point 6: voltage</translation>
    </message>
    <message>
        <source>U/f точка 6: частота</source>
        <translation>U/f point 6: frequency</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10042)</source>
        <translation>VSD: parameter (10042)</translation>
    </message>
    <message>
        <source>Слово состояния 5</source>
        <translation>Status word 5</translation>
    </message>
    <message>
        <source>ЧРП: предел т-ры IGBT</source>
        <translation>VSD: IGBT temp. limit</translation>
    </message>
    <message>
        <source>ЧРП: управление вентилятором</source>
        <translation>VSD: fan control</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10046)</source>
        <translation>VSD: parameter (10046)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10047)</source>
        <translation>VSD: parameter (10047)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10048)</source>
        <translation>VSD: parameter (10048)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10049)</source>
        <translation>VSD: parameter (10049)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10050)</source>
        <translation>VSD: parameter (10050)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10051)</source>
        <translation>VSD: parameter (10051)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10052)</source>
        <translation>VSD: parameter (10052)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10053)</source>
        <translation>VSD: current (10053)</translation>
    </message>
    <message>
        <source>ЧРП: обрыв входной фазы</source>
        <translation>VSD: input phase loss</translation>
    </message>
    <message>
        <source>Слово состояния ЧРП</source>
        <translation>VSD state word</translation>
    </message>
    <message>
        <source>Слово состояния 1</source>
        <translation>Status word 1</translation>
    </message>
    <message>
        <source>ЧРП: темп (10057)</source>
        <translation>VSD: ramp (10057)</translation>
    </message>
    <message>
        <source>ЧРП: кривая разгона</source>
        <translation>VSD: acceleration curve</translation>
    </message>
    <message>
        <source>ЧРП: кривая торможения</source>
        <translation>VSD: deceleration curve</translation>
    </message>
    <message>
        <source>ЧРП: частота (10060)</source>
        <translation>VSD: frequency (10060)</translation>
    </message>
    <message>
        <source>Подхват: уставка тока</source>
        <translation>Flying start: current set-point</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10063)</source>
        <translation>VSD: parameter (10063)</translation>
    </message>
    <message>
        <source>Вект.: Кп скорости</source>
        <translation>Vector: speed P gain</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10065)</source>
        <translation>VSD: parameter (10065)</translation>
    </message>
    <message>
        <source>Вект.: Кп тока</source>
        <translation>Vector: current P gain</translation>
    </message>
    <message>
        <source>Вект.: Ти тока</source>
        <translation>Vector: current I time</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10068)</source>
        <translation>VSD: parameter (10068)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10069)</source>
        <translation>VSD: parameter (10069)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10070)</source>
        <translation>VSD: parameter (10070)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10071)</source>
        <translation>VSD: current (10071)</translation>
    </message>
    <message>
        <source>Толчковый: момент (изм.)</source>
        <translation>Jog: measured torque</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10073)</source>
        <translation>VSD: parameter (10073)</translation>
    </message>
    <message>
        <source>Толчковый: ток (изм.)</source>
        <translation>Jog: measured current</translation>
    </message>
    <message>
        <source>ЧРП: ток (10075)</source>
        <translation>VSD: current (10075)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10076)</source>
        <translation>VSD: voltage (10076)</translation>
    </message>
    <message>
        <source>Вект.: уставка потока</source>
        <translation>Vector: flux set-point</translation>
    </message>
    <message>
        <source>ЧРП: ток (10078)</source>
        <translation>VSD: current (10078)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10079)</source>
        <translation>VSD: frequency (10079)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10080)</source>
        <translation>VSD: frequency (10080)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10081)</source>
        <translation>VSD: ramp (10081)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10082)</source>
        <translation>VSD: parameter (10082)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10083)</source>
        <translation>VSD: parameter (10083)</translation>
    </message>
    <message>
        <source>Перегруз ЧРП: время</source>
        <translation>VSD overload: trip time</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10085)</source>
        <translation>VSD: parameter (10085)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10086)</source>
        <translation>VSD: parameter (10086)</translation>
    </message>
    <message>
        <source>Частота пуска двигателя</source>
        <translation>Motor start frequency</translation>
    </message>
    <message>
        <source>Вект.: пусковой ток</source>
        <translation>Vector: start current</translation>
    </message>
    <message>
        <source>Подавл. резонанса: метод</source>
        <translation>Resonance suppr.: method</translation>
    </message>
    <message>
        <source>Подавл. резонанса: усиление</source>
        <translation>Resonance suppr.: gain</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10091)</source>
        <translation>VSD: voltage (10091)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10092)</source>
        <translation>VSD: frequency (10092)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10093)</source>
        <translation>VSD: parameter (10093)</translation>
    </message>
    <message>
        <source>ЧРП: реакт. мощность (10094)</source>
        <translation>VSD: reactive power (10094)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10095)</source>
        <translation>VSD: parameter (10095)</translation>
    </message>
    <message>
        <source>Подхват: напряжение</source>
        <translation>Flying start: voltage</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10097)</source>
        <translation>VSD: parameter (10097)</translation>
    </message>
    <message>
        <source>Подхват: нач. частота</source>
        <translation>Flying start: start frequency</translation>
    </message>
    <message>
        <source>ЧРП: темп (10099)</source>
        <translation>VSD: ramp (10099)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10100)</source>
        <translation>VSD: parameter (10100)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10101)</source>
        <translation>VSD: parameter (10101)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10102)</source>
        <translation>VSD: parameter (10102)</translation>
    </message>
    <message>
        <source>ЧРП: время (10103)</source>
        <translation>VSD: time (10103)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10104)</source>
        <translation>VSD: parameter (10104)</translation>
    </message>
    <message>
        <source>Автонастройка: частота теста</source>
        <translation>Auto-tuning: test frequency</translation>
    </message>
    <message>
        <source>ЧРП: время (10107)</source>
        <translation>VSD: time (10107)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10108)</source>
        <translation>VSD: parameter (10108)</translation>
    </message>
    <message>
        <source>Слово состояния 2</source>
        <translation>Status word 2</translation>
    </message>
    <message>
        <source>ЧРП: частота (10110)</source>
        <translation>VSD: frequency (10110)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10111)</source>
        <translation>VSD: parameter (10111)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10112)</source>
        <translation>VSD: parameter (10112)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10113)</source>
        <translation>VSD: parameter (10113)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10114)</source>
        <translation>VSD: parameter (10114)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10115)</source>
        <translation>VSD: frequency (10115)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10116)</source>
        <translation>VSD: angle (10116)</translation>
    </message>
    <message>
        <source>Темп набора частоты</source>
        <translation>Ramp-up rate</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10119)</source>
        <translation>VSD: parameter (10119)</translation>
    </message>
    <message>
        <source>ЧРП: обороты (10120)</source>
        <translation>VSD: speed (10120)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10121)</source>
        <translation>VSD: parameter (10121)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10122)</source>
        <translation>VSD: parameter (10122)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10123)</source>
        <translation>VSD: frequency (10123)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10124)</source>
        <translation>VSD: parameter (10124)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10125)</source>
        <translation>VSD: parameter (10125)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10126)</source>
        <translation>VSD: parameter (10126)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10127)</source>
        <translation>VSD: parameter (10127)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10128)</source>
        <translation>VSD: parameter (10128)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10130)</source>
        <translation>VSD: parameter (10130)</translation>
    </message>
    <message>
        <source>Слово состояния 6</source>
        <translation>Status word 6</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10132)</source>
        <translation>VSD: parameter (10132)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10133)</source>
        <translation>VSD: parameter (10133)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10135)</source>
        <translation>VSD: parameter (10135)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10136)</source>
        <translation>VSD: current (10136)</translation>
    </message>
    <message>
        <source>Подхват: темп</source>
        <translation>Flying start: ramp</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10138)</source>
        <translation>VSD: parameter (10138)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10139)</source>
        <translation>VSD: current (10139)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10140)</source>
        <translation>VSD: parameter (10140)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10141)</source>
        <translation>VSD: parameter (10141)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10143)</source>
        <translation>VSD: parameter (10143)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10144)</source>
        <translation>VSD: parameter (10144)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10145)</source>
        <translation>VSD: parameter (10145)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10146)</source>
        <translation>VSD: parameter (10146)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10147)</source>
        <translation>VSD: frequency (10147)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10148)</source>
        <translation>VSD: percentage (10148)</translation>
    </message>
    <message>
        <source>Слово состояния 3</source>
        <translation>Status word 3</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10150)</source>
        <translation>VSD: voltage (10150)</translation>
    </message>
    <message>
        <source>Темп разгона</source>
        <translation>Acceleration ramp</translation>
    </message>
    <message>
        <source>ЧРП: угол (10153)</source>
        <translation>VSD: angle (10153)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10154)</source>
        <translation>VSD: parameter (10154)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10156)</source>
        <translation>VSD: parameter (10156)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10157)</source>
        <translation>VSD: parameter (10157)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10158)</source>
        <translation>VSD: parameter (10158)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10159)</source>
        <translation>VSD: parameter (10159)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10160)</source>
        <translation>VSD: parameter (10160)</translation>
    </message>
    <message>
        <source>Автоадаптация: измеренное R</source>
        <translation>Auto-adaptation: measured R</translation>
    </message>
    <message>
        <source>U/f точка 7: напряжение</source>
        <translation>U/f point 7: voltage</translation>
    </message>
    <message>
        <source>U/f точка 7: частота</source>
        <translation>U/f point 7: frequency</translation>
    </message>
    <message>
        <source>ЧРП: коэф. датчика тока A</source>
        <translation>VSD: current sensor gain A</translation>
    </message>
    <message>
        <source>ЧРП: коэф. датчика тока B</source>
        <translation>VSD: current sensor gain B</translation>
    </message>
    <message>
        <source>ЧРП: коэф. датчика тока C</source>
        <translation>VSD: current sensor gain C</translation>
    </message>
    <message>
        <source>ЧРП: коэф. датчика напр. DC</source>
        <translation>VSD: DC voltage sensor gain</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10168)</source>
        <translation>VSD: parameter (10168)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10169)</source>
        <translation>VSD: parameter (10169)</translation>
    </message>
    <message>
        <source>ЧРП: мёртвое время ШИМ</source>
        <translation>VSD: PWM dead time</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10171)</source>
        <translation>VSD: parameter (10171)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10172)</source>
        <translation>VSD: parameter (10172)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10173)</source>
        <translation>VSD: voltage (10173)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10174)</source>
        <translation>VSD: parameter (10174)</translation>
    </message>
    <message>
        <source>ЧРП: уровень МТЗ</source>
        <translation>VSD: overcurrent level</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10176)</source>
        <translation>VSD: parameter (10176)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10177)</source>
        <translation>VSD: parameter (10177)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10179)</source>
        <translation>VSD: parameter (10179)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10180)</source>
        <translation>VSD: parameter (10180)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10181)</source>
        <translation>VSD: active power (10181)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10182)</source>
        <translation>VSD: parameter (10182)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10183)</source>
        <translation>VSD: voltage (10183)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10184)</source>
        <translation>VSD: current (10184)</translation>
    </message>
    <message>
        <source>ЧРП: ограничение тока</source>
        <translation>VSD: current limit</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10186)</source>
        <translation>VSD: parameter (10186)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10188)</source>
        <translation>VSD: parameter (10188)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10189)</source>
        <translation>VSD: percentage (10189)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10191)</source>
        <translation>VSD: parameter (10191)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10193)</source>
        <translation>VSD: parameter (10193)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10194)</source>
        <translation>VSD: active power (10194)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10195)</source>
        <translation>VSD: parameter (10195)</translation>
    </message>
    <message>
        <source>ЧРП: время (10197)</source>
        <translation>VSD: time (10197)</translation>
    </message>
    <message>
        <source>ЧРП: предел пульсаций DC</source>
        <translation>VSD: DC ripple limit</translation>
    </message>
    <message>
        <source>ЧРП: частота (10199)</source>
        <translation>VSD: frequency (10199)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10201)</source>
        <translation>VSD: parameter (10201)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10202)</source>
        <translation>VSD: ramp (10202)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10203)</source>
        <translation>VSD: parameter (10203)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10204)</source>
        <translation>VSD: angle (10204)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10205)</source>
        <translation>VSD: parameter (10205)</translation>
    </message>
    <message>
        <source>ЧРП: полная мощность (10206)</source>
        <translation>VSD: apparent power (10206)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10207)</source>
        <translation>VSD: parameter (10207)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10208)</source>
        <translation>VSD: percentage (10208)</translation>
    </message>
    <message>
        <source>ЧРП: обороты (10209)</source>
        <translation>VSD: speed (10209)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10210)</source>
        <translation>VSD: parameter (10210)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10211)</source>
        <translation>VSD: parameter (10211)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10212)</source>
        <translation>VSD: active power (10212)</translation>
    </message>
    <message>
        <source>ЧРП: время (10213)</source>
        <translation>VSD: time (10213)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10215)</source>
        <translation>VSD: ramp (10215)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10216)</source>
        <translation>VSD: parameter (10216)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10217)</source>
        <translation>VSD: parameter (10217)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10218)</source>
        <translation>VSD: current (10218)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10219)</source>
        <translation>VSD: parameter (10219)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10220)</source>
        <translation>VSD: parameter (10220)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10221)</source>
        <translation>VSD: parameter (10221)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10222)</source>
        <translation>VSD: parameter (10222)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10224)</source>
        <translation>VSD: parameter (10224)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10226)</source>
        <translation>VSD: percentage (10226)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10227)</source>
        <translation>VSD: current (10227)</translation>
    </message>
    <message>
        <source>Частота ШИМ</source>
        <translation>PWM frequency</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10230)</source>
        <translation>VSD: parameter (10230)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10231)</source>
        <translation>VSD: current (10231)</translation>
    </message>
    <message>
        <source>Мин. напряжение DC</source>
        <translation>DC minimum voltage</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10233)</source>
        <translation>VSD: parameter (10233)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10234)</source>
        <translation>VSD: voltage (10234)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10236)</source>
        <translation>VSD: parameter (10236)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10237)</source>
        <translation>VSD: voltage (10237)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10238)</source>
        <translation>VSD: parameter (10238)</translation>
    </message>
    <message>
        <source>ЧРП: скорость вентилятора</source>
        <translation>VSD: fan speed</translation>
    </message>
    <message>
        <source>ЧРП: темп (10240)</source>
        <translation>VSD: ramp (10240)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10241)</source>
        <translation>VSD: current (10241)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10242)</source>
        <translation>VSD: angle (10242)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10243)</source>
        <translation>VSD: parameter (10243)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10244)</source>
        <translation>VSD: active power (10244)</translation>
    </message>
    <message>
        <source>Т-ра IGBT 1</source>
        <translation>IGBT 1 temperature</translation>
    </message>
    <message>
        <source>Т-ра платы управления</source>
        <translation>Control board temperature</translation>
    </message>
    <message>
        <source>ЧРП: частота (10248)</source>
        <translation>VSD: frequency (10248)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10249)</source>
        <translation>VSD: parameter (10249)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10250)</source>
        <translation>VSD: frequency (10250)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10251)</source>
        <translation>VSD: parameter (10251)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10252)</source>
        <translation>VSD: parameter (10252)</translation>
    </message>
    <message>
        <source>ЧРП: время (10253)</source>
        <translation>VSD: time (10253)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10255)</source>
        <translation>VSD: frequency (10255)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10256)</source>
        <translation>VSD: frequency (10256)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10258)</source>
        <translation>VSD: parameter (10258)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10259)</source>
        <translation>VSD: parameter (10259)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10261)</source>
        <translation>VSD: ramp (10261)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10262)</source>
        <translation>VSD: frequency (10262)</translation>
    </message>
    <message>
        <source>Подхват: скорость поиска</source>
        <translation>Flying start: search rate</translation>
    </message>
    <message>
        <source>ЧРП: время (10265)</source>
        <translation>VSD: time (10265)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10267)</source>
        <translation>VSD: angle (10267)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10268)</source>
        <translation>VSD: parameter (10268)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10269)</source>
        <translation>VSD: parameter (10269)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10271)</source>
        <translation>VSD: current (10271)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10272)</source>
        <translation>VSD: parameter (10272)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10273)</source>
        <translation>VSD: parameter (10273)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10274)</source>
        <translation>VSD: parameter (10274)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10275)</source>
        <translation>VSD: active power (10275)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10276)</source>
        <translation>VSD: parameter (10276)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10278)</source>
        <translation>VSD: parameter (10278)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10279)</source>
        <translation>VSD: percentage (10279)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10280)</source>
        <translation>VSD: voltage (10280)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10281)</source>
        <translation>VSD: parameter (10281)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10282)</source>
        <translation>VSD: parameter (10282)</translation>
    </message>
    <message>
        <source>Активное сопр. фазы</source>
        <translation>Phase ohmic resistance</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10284)</source>
        <translation>VSD: parameter (10284)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10285)</source>
        <translation>VSD: parameter (10285)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10286)</source>
        <translation>VSD: voltage (10286)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10287)</source>
        <translation>VSD: parameter (10287)</translation>
    </message>
    <message>
        <source>ЧРП: режим торможения</source>
        <translation>VSD: braking mode</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10289)</source>
        <translation>VSD: parameter (10289)</translation>
    </message>
    <message>
        <source>Толчковый: частота (изм.)</source>
        <translation>Jog: measured frequency</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10291)</source>
        <translation>VSD: parameter (10291)</translation>
    </message>
    <message>
        <source>Толчковый: напряжение (изм.)</source>
        <translation>Jog: measured voltage</translation>
    </message>
    <message>
        <source>ЧРП: ток (10293)</source>
        <translation>VSD: current (10293)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10294)</source>
        <translation>VSD: parameter (10294)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10295)</source>
        <translation>VSD: current (10295)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10296)</source>
        <translation>VSD: parameter (10296)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10297)</source>
        <translation>VSD: parameter (10297)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10298)</source>
        <translation>VSD: parameter (10298)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10299)</source>
        <translation>VSD: frequency (10299)</translation>
    </message>
    <message>
        <source>Проверка направления при пуске</source>
        <translation>Start direction check</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10301)</source>
        <translation>VSD: parameter (10301)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10302)</source>
        <translation>VSD: parameter (10302)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10303)</source>
        <translation>VSD: parameter (10303)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10304)</source>
        <translation>VSD: parameter (10304)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10306)</source>
        <translation>VSD: parameter (10306)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10307)</source>
        <translation>VSD: parameter (10307)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10308)</source>
        <translation>VSD: parameter (10308)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10309)</source>
        <translation>VSD: parameter (10309)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10310)</source>
        <translation>VSD: parameter (10310)</translation>
    </message>
    <message>
        <source>Слово состояния 4</source>
        <translation>Status word 4</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10312)</source>
        <translation>VSD: parameter (10312)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10313)</source>
        <translation>VSD: parameter (10313)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10314)</source>
        <translation>VSD: parameter (10314)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10316)</source>
        <translation>VSD: parameter (10316)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10317)</source>
        <translation>VSD: parameter (10317)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10318)</source>
        <translation>VSD: voltage (10318)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10319)</source>
        <translation>VSD: current (10319)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10320)</source>
        <translation>VSD: percentage (10320)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10321)</source>
        <translation>VSD: parameter (10321)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10322)</source>
        <translation>VSD: parameter (10322)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10323)</source>
        <translation>VSD: parameter (10323)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10325)</source>
        <translation>VSD: current (10325)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10326)</source>
        <translation>VSD: parameter (10326)</translation>
    </message>
    <message>
        <source>Напряжение вх. фильтра</source>
        <translation>Input filter voltage</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10329)</source>
        <translation>VSD: parameter (10329)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10330)</source>
        <translation>VSD: percentage (10330)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10331)</source>
        <translation>VSD: voltage (10331)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10333)</source>
        <translation>VSD: parameter (10333)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10334)</source>
        <translation>VSD: voltage (10334)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10335)</source>
        <translation>VSD: parameter (10335)</translation>
    </message>
    <message>
        <source>ЧРП: время (10336)</source>
        <translation>VSD: time (10336)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10338)</source>
        <translation>VSD: parameter (10338)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10339)</source>
        <translation>VSD: parameter (10339)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10340)</source>
        <translation>VSD: ramp (10340)</translation>
    </message>
    <message>
        <source>Вект.: компенсация скольжения</source>
        <translation>Vector: slip compensation</translation>
    </message>
    <message>
        <source>ЧРП: ток (10342)</source>
        <translation>VSD: current (10342)</translation>
    </message>
    <message>
        <source>ЧРП: полная мощность (10343)</source>
        <translation>VSD: apparent power (10343)</translation>
    </message>
    <message>
        <source>Подавл. резонанса: канал 2</source>
        <translation>Resonance suppr.: channel 2</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10345)</source>
        <translation>VSD: parameter (10345)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10346)</source>
        <translation>VSD: parameter (10346)</translation>
    </message>
    <message>
        <source>U/f точка 1: огр. тока</source>
        <translation>U/f point 1: current limit</translation>
    </message>
    <message>
        <source>U/f точка 2: огр. тока</source>
        <translation>U/f point 2: current limit</translation>
    </message>
    <message>
        <source>U/f точка 3: огр. тока</source>
        <translation>U/f point 3: current limit</translation>
    </message>
    <message>
        <source>U/f точка 4: огр. тока</source>
        <translation>U/f point 4: current limit</translation>
    </message>
    <message>
        <source>U/f точка 5: огр. тока</source>
        <translation>U/f point 5: current limit</translation>
    </message>
    <message>
        <source>U/f точка 6: огр. тока</source>
        <translation>U/f point 6: current limit</translation>
    </message>
    <message>
        <source>U/f точка 7: огр. тока</source>
        <translation>U/f point 7: current limit</translation>
    </message>
    <message>
        <source>Способ останова</source>
        <translation>Stop type</translation>
    </message>
    <message>
        <source>Подавление резонанса</source>
        <translation>Resonance suppression</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10357)</source>
        <translation>VSD: voltage (10357)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10359)</source>
        <translation>VSD: voltage (10359)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10360)</source>
        <translation>VSD: voltage (10360)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10361)</source>
        <translation>VSD: parameter (10361)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10362)</source>
        <translation>VSD: parameter (10362)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10363)</source>
        <translation>VSD: current (10363)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10364)</source>
        <translation>VSD: parameter (10364)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10365)</source>
        <translation>VSD: parameter (10365)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10366)</source>
        <translation>VSD: parameter (10366)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10367)</source>
        <translation>VSD: frequency (10367)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10368)</source>
        <translation>VSD: parameter (10368)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10369)</source>
        <translation>VSD: parameter (10369)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10371)</source>
        <translation>VSD: parameter (10371)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10372)</source>
        <translation>VSD: active power (10372)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10373)</source>
        <translation>VSD: current (10373)</translation>
    </message>
    <message>
        <source>ЧРП: температура (10374)</source>
        <translation>VSD: temperature (10374)</translation>
    </message>
    <message>
        <source>ЧРП: время (10375)</source>
        <translation>VSD: time (10375)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10376)</source>
        <translation>VSD: parameter (10376)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10377)</source>
        <translation>VSD: parameter (10377)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10379)</source>
        <translation>VSD: parameter (10379)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10380)</source>
        <translation>VSD: parameter (10380)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10381)</source>
        <translation>VSD: parameter (10381)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10382)</source>
        <translation>VSD: parameter (10382)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10383)</source>
        <translation>VSD: parameter (10383)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10385)</source>
        <translation>VSD: percentage (10385)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10386)</source>
        <translation>VSD: parameter (10386)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10388)</source>
        <translation>VSD: parameter (10388)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10389)</source>
        <translation>VSD: frequency (10389)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10390)</source>
        <translation>VSD: parameter (10390)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10391)</source>
        <translation>VSD: parameter (10391)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10392)</source>
        <translation>VSD: parameter (10392)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10393)</source>
        <translation>VSD: parameter (10393)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10394)</source>
        <translation>VSD: parameter (10394)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10395)</source>
        <translation>VSD: parameter (10395)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10397)</source>
        <translation>VSD: parameter (10397)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10398)</source>
        <translation>VSD: parameter (10398)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10399)</source>
        <translation>VSD: frequency (10399)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10400)</source>
        <translation>VSD: frequency (10400)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10401)</source>
        <translation>VSD: voltage (10401)</translation>
    </message>
    <message>
        <source>ЧРП: время (10402)</source>
        <translation>VSD: time (10402)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10403)</source>
        <translation>VSD: parameter (10403)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10405)</source>
        <translation>VSD: parameter (10405)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10406)</source>
        <translation>VSD: ramp (10406)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10407)</source>
        <translation>VSD: frequency (10407)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10408)</source>
        <translation>VSD: parameter (10408)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10409)</source>
        <translation>VSD: parameter (10409)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10410)</source>
        <translation>VSD: parameter (10410)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10412)</source>
        <translation>VSD: parameter (10412)</translation>
    </message>
    <message>
        <source>ЧРП: полная мощность (10413)</source>
        <translation>VSD: apparent power (10413)</translation>
    </message>
    <message>
        <source>ЧРП: температура (10414)</source>
        <translation>VSD: temperature (10414)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10415)</source>
        <translation>VSD: percentage (10415)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10416)</source>
        <translation>VSD: frequency (10416)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10418)</source>
        <translation>VSD: parameter (10418)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10419)</source>
        <translation>VSD: parameter (10419)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10420)</source>
        <translation>VSD: frequency (10420)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10421)</source>
        <translation>VSD: percentage (10421)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10422)</source>
        <translation>VSD: parameter (10422)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10423)</source>
        <translation>VSD: parameter (10423)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10424)</source>
        <translation>VSD: parameter (10424)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10425)</source>
        <translation>VSD: parameter (10425)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10426)</source>
        <translation>VSD: current (10426)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10427)</source>
        <translation>VSD: parameter (10427)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10428)</source>
        <translation>VSD: percentage (10428)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10429)</source>
        <translation>VSD: percentage (10429)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10431)</source>
        <translation>VSD: active power (10431)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10432)</source>
        <translation>VSD: parameter (10432)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10433)</source>
        <translation>VSD: parameter (10433)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10434)</source>
        <translation>VSD: parameter (10434)</translation>
    </message>
    <message>
        <source>ЧРП: обороты (10435)</source>
        <translation>VSD: speed (10435)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10436)</source>
        <translation>VSD: current (10436)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10437)</source>
        <translation>VSD: parameter (10437)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10438)</source>
        <translation>VSD: frequency (10438)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10439)</source>
        <translation>VSD: parameter (10439)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10440)</source>
        <translation>VSD: ramp (10440)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10442)</source>
        <translation>VSD: parameter (10442)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10443)</source>
        <translation>VSD: active power (10443)</translation>
    </message>
    <message>
        <source>ЧРП: акт. мощность (10445)</source>
        <translation>VSD: active power (10445)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10446)</source>
        <translation>VSD: parameter (10446)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10447)</source>
        <translation>VSD: parameter (10447)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10448)</source>
        <translation>VSD: percentage (10448)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10450)</source>
        <translation>VSD: parameter (10450)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10451)</source>
        <translation>VSD: parameter (10451)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10452)</source>
        <translation>VSD: parameter (10452)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10453)</source>
        <translation>VSD: parameter (10453)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10454)</source>
        <translation>VSD: parameter (10454)</translation>
    </message>
    <message>
        <source>Контроль температуры ЧРП</source>
        <translation>VSD temperature control</translation>
    </message>
    <message>
        <source>ЧРП: обрыв выходной фазы</source>
        <translation>VSD: output phase loss</translation>
    </message>
    <message>
        <source>Задержка перезапуска ЧРП</source>
        <translation>VSD restart delay</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: уставка тока</source>
        <translation>VSD hardware prot.: current set-point</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10459)</source>
        <translation>VSD: parameter (10459)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10461)</source>
        <translation>VSD: parameter (10461)</translation>
    </message>
    <message>
        <source>ЧРП: обороты (10462)</source>
        <translation>VSD: speed (10462)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10463)</source>
        <translation>VSD: frequency (10463)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10464)</source>
        <translation>VSD: parameter (10464)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10465)</source>
        <translation>VSD: percentage (10465)</translation>
    </message>
    <message>
        <source>ЧРП: температура (10466)</source>
        <translation>VSD: temperature (10466)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10467)</source>
        <translation>VSD: frequency (10467)</translation>
    </message>
    <message>
        <source>Коэф. нормирования U/f</source>
        <translation>U/f normalisation factor</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10469)</source>
        <translation>VSD: parameter (10469)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10471)</source>
        <translation>VSD: parameter (10471)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10472)</source>
        <translation>VSD: parameter (10472)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10473)</source>
        <translation>VSD: parameter (10473)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10474)</source>
        <translation>VSD: parameter (10474)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10475)</source>
        <translation>VSD: parameter (10475)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10476)</source>
        <translation>VSD: parameter (10476)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10477)</source>
        <translation>VSD: parameter (10477)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10478)</source>
        <translation>VSD: current (10478)</translation>
    </message>
    <message>
        <source>ЧРП: полная мощность (10479)</source>
        <translation>VSD: apparent power (10479)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10480)</source>
        <translation>VSD: parameter (10480)</translation>
    </message>
    <message>
        <source>ЧРП: угол (10481)</source>
        <translation>VSD: angle (10481)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10483)</source>
        <translation>VSD: parameter (10483)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10484)</source>
        <translation>VSD: parameter (10484)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10485)</source>
        <translation>VSD: parameter (10485)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10486)</source>
        <translation>VSD: frequency (10486)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10487)</source>
        <translation>VSD: parameter (10487)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10488)</source>
        <translation>VSD: frequency (10488)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10489)</source>
        <translation>VSD: voltage (10489)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10490)</source>
        <translation>VSD: parameter (10490)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10492)</source>
        <translation>VSD: voltage (10492)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10493)</source>
        <translation>VSD: parameter (10493)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10494)</source>
        <translation>VSD: parameter (10494)</translation>
    </message>
    <message>
        <source>Подхват: порог обнаружения</source>
        <translation>Flying start: detect threshold</translation>
    </message>
    <message>
        <source>ЧРП: темп (10496)</source>
        <translation>VSD: ramp (10496)</translation>
    </message>
    <message>
        <source>ЭДС двигателя</source>
        <translation>Motor back EMF</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10498)</source>
        <translation>VSD: parameter (10498)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10499)</source>
        <translation>VSD: parameter (10499)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10500)</source>
        <translation>VSD: parameter (10500)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10501)</source>
        <translation>VSD: parameter (10501)</translation>
    </message>
    <message>
        <source>ЧРП: реакт. мощность (10502)</source>
        <translation>VSD: reactive power (10502)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10503)</source>
        <translation>VSD: frequency (10503)</translation>
    </message>
    <message>
        <source>Синхронизация с сетью</source>
        <translation>Synchronise with mains</translation>
    </message>
    <message>
        <source>Переход с режима на режим</source>
        <translation>Mode transfer</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10506)</source>
        <translation>VSD: parameter (10506)</translation>
    </message>
    <message>
        <source>Состояние синхронизации</source>
        <translation>Synchronisation state</translation>
    </message>
    <message>
        <source>ЧРП: ток (10508)</source>
        <translation>VSD: current (10508)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10509)</source>
        <translation>VSD: frequency (10509)</translation>
    </message>
    <message>
        <source>ЧРП: ток (10511)</source>
        <translation>VSD: current (10511)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10512)</source>
        <translation>VSD: parameter (10512)</translation>
    </message>
    <message>
        <source>Макс. вых. напряжение</source>
        <translation>Max output voltage</translation>
    </message>
    <message>
        <source>Средний вых. ток</source>
        <translation>Average output current</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10515)</source>
        <translation>VSD: parameter (10515)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10516)</source>
        <translation>VSD: voltage (10516)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10517)</source>
        <translation>VSD: parameter (10517)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10518)</source>
        <translation>VSD: ramp (10518)</translation>
    </message>
    <message>
        <source>Подхват при провале напр.</source>
        <translation>Undervoltage ride-through</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10520)</source>
        <translation>VSD: parameter (10520)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10522)</source>
        <translation>VSD: parameter (10522)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10523)</source>
        <translation>VSD: parameter (10523)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10525)</source>
        <translation>VSD: parameter (10525)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10526)</source>
        <translation>VSD: parameter (10526)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10527)</source>
        <translation>VSD: parameter (10527)</translation>
    </message>
    <message>
        <source>ЧРП: фильтр измерения тока</source>
        <translation>VSD: current filter</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10529)</source>
        <translation>VSD: parameter (10529)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10531)</source>
        <translation>VSD: frequency (10531)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10532)</source>
        <translation>VSD: parameter (10532)</translation>
    </message>
    <message>
        <source>ЧРП: тормозной прерыватель</source>
        <translation>VSD: braking chopper</translation>
    </message>
    <message>
        <source>ЧРП: кол-во модулей инвертора</source>
        <translation>VSD: inverter modules</translation>
    </message>
    <message>
        <source>ЧРП: процент (10535)</source>
        <translation>VSD: percentage (10535)</translation>
    </message>
    <message>
        <source>ЧРП: частота (10536)</source>
        <translation>VSD: frequency (10536)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10537)</source>
        <translation>VSD: parameter (10537)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10539)</source>
        <translation>VSD: parameter (10539)</translation>
    </message>
    <message>
        <source>Дверь: действие</source>
        <translation>Door: action</translation>
    </message>
    <message>
        <source>Автонастройка: с вращением</source>
        <translation>Auto-tuning: rotating test</translation>
    </message>
    <message>
        <source>ЧРП: ток утечки на землю</source>
        <translation>VSD: earth fault current</translation>
    </message>
    <message>
        <source>ЧРП: реакция на КЗ на землю</source>
        <translation>VSD: earth fault reaction</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: задерж. пуска</source>
        <translation>VSD hardware prot.: start delay</translation>
    </message>
    <message>
        <source>ЧРП: тип выходного модуля</source>
        <translation>VSD: output module type</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10548)</source>
        <translation>VSD: parameter (10548)</translation>
    </message>
    <message>
        <source>ЧРП: темп (10549)</source>
        <translation>VSD: ramp (10549)</translation>
    </message>
    <message>
        <source>ЧРП: напряжение (10550)</source>
        <translation>VSD: voltage (10550)</translation>
    </message>
    <message>
        <source>Т-ра вых. фильтра</source>
        <translation>Output filter temperature</translation>
    </message>
    <message>
        <source>Т-ра выпрямителя</source>
        <translation>Rectifier temperature</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10554)</source>
        <translation>VSD: parameter (10554)</translation>
    </message>
    <message>
        <source>Пониж. напр.: по ЧРП</source>
        <translation>Undervoltage: by VSD</translation>
    </message>
    <message>
        <source>ЧРП: температура (10556)</source>
        <translation>VSD: temperature (10556)</translation>
    </message>
    <message>
        <source>ЧРП: процент (10557)</source>
        <translation>VSD: percentage (10557)</translation>
    </message>
    <message>
        <source>ЧРП: параметр (10558)</source>
        <translation>VSD: parameter (10558)</translation>
    </message>
    <message>
        <source>Сопр.изоляции</source>
        <translation>Insulation resistance</translation>
    </message>
    <message>
        <source>P на приёме</source>
        <translation>Intake pressure</translation>
    </message>
    <message>
        <source>Т-ра обмотки ПЭД</source>
        <translation>Motor winding temperature</translation>
    </message>
    <message>
        <source>Т-ра жидкости на приёме</source>
        <translation>Intake fluid temperature</translation>
    </message>
    <message>
        <source>ТМС: параметр (15005)</source>
        <translation>DHS: parameter (15005)</translation>
    </message>
    <message>
        <source>ТМС: температура (15006)</source>
        <translation>DHS: temperature (15006)</translation>
    </message>
    <message>
        <source>Вибрация X</source>
        <translation>Vibration X</translation>
    </message>
    <message>
        <source>Вибрация Y</source>
        <translation>Vibration Y</translation>
    </message>
    <message>
        <source>Расход на выкиде</source>
        <translation>Discharge flow</translation>
    </message>
    <message>
        <source>P на выкиде</source>
        <translation>Discharge pressure</translation>
    </message>
    <message>
        <source>ТМС: расход (15012)</source>
        <translation>DHS: flow rate (15012)</translation>
    </message>
    <message>
        <source>ТМС: давление (15013)</source>
        <translation>DHS: pressure (15013)</translation>
    </message>
    <message>
        <source>ТМС: температура (15014)</source>
        <translation>DHS: temperature (15014)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15015)</source>
        <translation>DHS: vibration accel. (15015)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15016)</source>
        <translation>DHS: parameter (15016)</translation>
    </message>
    <message>
        <source>ТМС: давление (15017)</source>
        <translation>DHS: pressure (15017)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15018)</source>
        <translation>DHS: parameter (15018)</translation>
    </message>
    <message>
        <source>ТМС: время (15019)</source>
        <translation>DHS: time (15019)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15020)</source>
        <translation>DHS: parameter (15020)</translation>
    </message>
    <message>
        <source>ТМС: процент (15021)</source>
        <translation>DHS: percentage (15021)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15022)</source>
        <translation>DHS: parameter (15022)</translation>
    </message>
    <message>
        <source>ТМС: температура (15023)</source>
        <translation>DHS: temperature (15023)</translation>
    </message>
    <message>
        <source>ТМС: температура (15024)</source>
        <translation>DHS: temperature (15024)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15025)</source>
        <translation>DHS: parameter (15025)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15026)</source>
        <translation>DHS: parameter (15026)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15027)</source>
        <translation>DHS: parameter (15027)</translation>
    </message>
    <message>
        <source>ТМС: давление (15028)</source>
        <translation>DHS: pressure (15028)</translation>
    </message>
    <message>
        <source>Версия протокола ТМС</source>
        <translation>DHS protocol version</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15030)</source>
        <translation>DHS: vibration accel. (15030)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15031)</source>
        <translation>DHS: parameter (15031)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15032)</source>
        <translation>DHS: parameter (15032)</translation>
    </message>
    <message>
        <source>ТМС: время (15033)</source>
        <translation>DHS: time (15033)</translation>
    </message>
    <message>
        <source>ТМС: расход (15034)</source>
        <translation>DHS: flow rate (15034)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15035)</source>
        <translation>DHS: parameter (15035)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15036)</source>
        <translation>DHS: parameter (15036)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15038)</source>
        <translation>DHS: parameter (15038)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15039)</source>
        <translation>DHS: parameter (15039)</translation>
    </message>
    <message>
        <source>ТМС: температура (15040)</source>
        <translation>DHS: temperature (15040)</translation>
    </message>
    <message>
        <source>ТМС: давление (15041)</source>
        <translation>DHS: pressure (15041)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15042)</source>
        <translation>DHS: parameter (15042)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15043)</source>
        <translation>DHS: parameter (15043)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15044)</source>
        <translation>DHS: parameter (15044)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15045)</source>
        <translation>DHS: resistance (15045)</translation>
    </message>
    <message>
        <source>Чтение статических параметров</source>
        <translation>Read static parameters</translation>
    </message>
    <message>
        <source>ТМС: расход (15047)</source>
        <translation>DHS: flow rate (15047)</translation>
    </message>
    <message>
        <source>Т-ра масла ПЭД</source>
        <translation>Motor oil temperature</translation>
    </message>
    <message>
        <source>ТМС: параметр (15049)</source>
        <translation>DHS: parameter (15049)</translation>
    </message>
    <message>
        <source>Т-ра на выкиде</source>
        <translation>Discharge temperature</translation>
    </message>
    <message>
        <source>ТМС: параметр (15052)</source>
        <translation>DHS: parameter (15052)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15053)</source>
        <translation>DHS: parameter (15053)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15054)</source>
        <translation>DHS: parameter (15054)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15055)</source>
        <translation>DHS: parameter (15055)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15056)</source>
        <translation>DHS: parameter (15056)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15057)</source>
        <translation>DHS: parameter (15057)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15058)</source>
        <translation>DHS: parameter (15058)</translation>
    </message>
    <message>
        <source>ТМС: время (15060)</source>
        <translation>DHS: time (15060)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15061)</source>
        <translation>DHS: parameter (15061)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15062)</source>
        <translation>DHS: parameter (15062)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15064)</source>
        <translation>DHS: resistance (15064)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15065)</source>
        <translation>DHS: parameter (15065)</translation>
    </message>
    <message>
        <source>ТМС: температура (15066)</source>
        <translation>DHS: temperature (15066)</translation>
    </message>
    <message>
        <source>ТМС: температура (15067)</source>
        <translation>DHS: temperature (15067)</translation>
    </message>
    <message>
        <source>ТМС: температура (15068)</source>
        <translation>DHS: temperature (15068)</translation>
    </message>
    <message>
        <source>ТМС: давление (15069)</source>
        <translation>DHS: pressure (15069)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15070)</source>
        <translation>DHS: vibration velocity (15070)</translation>
    </message>
    <message>
        <source>ТМС: температура (15071)</source>
        <translation>DHS: temperature (15071)</translation>
    </message>
    <message>
        <source>ТМС: давление (15072)</source>
        <translation>DHS: pressure (15072)</translation>
    </message>
    <message>
        <source>ТМС: давление (15073)</source>
        <translation>DHS: pressure (15073)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15074)</source>
        <translation>DHS: vibration accel. (15074)</translation>
    </message>
    <message>
        <source>ТМС: давление (15075)</source>
        <translation>DHS: pressure (15075)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15076)</source>
        <translation>DHS: parameter (15076)</translation>
    </message>
    <message>
        <source>ТМС: расход (15077)</source>
        <translation>DHS: flow rate (15077)</translation>
    </message>
    <message>
        <source>ТМС: время (15078)</source>
        <translation>DHS: time (15078)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15079)</source>
        <translation>DHS: parameter (15079)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15080)</source>
        <translation>DHS: vibration velocity (15080)</translation>
    </message>
    <message>
        <source>ТМС: давление (15081)</source>
        <translation>DHS: pressure (15081)</translation>
    </message>
    <message>
        <source>ТМС: давление (15082)</source>
        <translation>DHS: pressure (15082)</translation>
    </message>
    <message>
        <source>ТМС: давление (15083)</source>
        <translation>DHS: pressure (15083)</translation>
    </message>
    <message>
        <source>ТМС: температура (15084)</source>
        <translation>DHS: temperature (15084)</translation>
    </message>
    <message>
        <source>ТМС: температура (15086)</source>
        <translation>DHS: temperature (15086)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15087)</source>
        <translation>DHS: resistance (15087)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15088)</source>
        <translation>DHS: parameter (15088)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15089)</source>
        <translation>DHS: parameter (15089)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15090)</source>
        <translation>DHS: vibration accel. (15090)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15091)</source>
        <translation>DHS: vibration accel. (15091)</translation>
    </message>
    <message>
        <source>R изоляции наземного блока</source>
        <translation>Insulation R (surface unit)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15093)</source>
        <translation>DHS: vibration velocity (15093)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15094)</source>
        <translation>DHS: parameter (15094)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15095)</source>
        <translation>DHS: parameter (15095)</translation>
    </message>
    <message>
        <source>Сброс PICv2</source>
        <translation>PICv2 reset</translation>
    </message>
    <message>
        <source>ТМС: параметр (15097)</source>
        <translation>DHS: parameter (15097)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15098)</source>
        <translation>DHS: parameter (15098)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15099)</source>
        <translation>DHS: parameter (15099)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15100)</source>
        <translation>DHS: resistance (15100)</translation>
    </message>
    <message>
        <source>ТМС: процент (15102)</source>
        <translation>DHS: percentage (15102)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15103)</source>
        <translation>DHS: parameter (15103)</translation>
    </message>
    <message>
        <source>ТМС: температура (15104)</source>
        <translation>DHS: temperature (15104)</translation>
    </message>
    <message>
        <source>ТМС: расход (15105)</source>
        <translation>DHS: flow rate (15105)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15106)</source>
        <translation>DHS: vibration velocity (15106)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15107)</source>
        <translation>DHS: parameter (15107)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15108)</source>
        <translation>DHS: parameter (15108)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15109)</source>
        <translation>DHS: resistance (15109)</translation>
    </message>
    <message>
        <source>ТМС: расход (15110)</source>
        <translation>DHS: flow rate (15110)</translation>
    </message>
    <message>
        <source>ТМС: время (15111)</source>
        <translation>DHS: time (15111)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15112)</source>
        <translation>DHS: parameter (15112)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15113)</source>
        <translation>DHS: parameter (15113)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15114)</source>
        <translation>DHS: parameter (15114)</translation>
    </message>
    <message>
        <source>ТМС: давление (15115)</source>
        <translation>DHS: pressure (15115)</translation>
    </message>
    <message>
        <source>ТМС: давление (15116)</source>
        <translation>DHS: pressure (15116)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15117)</source>
        <translation>DHS: parameter (15117)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15118)</source>
        <translation>DHS: vibration accel. (15118)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15119)</source>
        <translation>DHS: parameter (15119)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15120)</source>
        <translation>DHS: parameter (15120)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15121)</source>
        <translation>DHS: vibration accel. (15121)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15122)</source>
        <translation>DHS: parameter (15122)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15123)</source>
        <translation>DHS: parameter (15123)</translation>
    </message>
    <message>
        <source>ТМС: расход (15124)</source>
        <translation>DHS: flow rate (15124)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15125)</source>
        <translation>DHS: resistance (15125)</translation>
    </message>
    <message>
        <source>ТМС: сопротивление (15126)</source>
        <translation>DHS: resistance (15126)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15127)</source>
        <translation>DHS: vibration accel. (15127)</translation>
    </message>
    <message>
        <source>ТМС: время (15129)</source>
        <translation>DHS: time (15129)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15130)</source>
        <translation>DHS: vibration accel. (15130)</translation>
    </message>
    <message>
        <source>ТМС: виброскорость (15131)</source>
        <translation>DHS: vibration velocity (15131)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15132)</source>
        <translation>DHS: parameter (15132)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15133)</source>
        <translation>DHS: parameter (15133)</translation>
    </message>
    <message>
        <source>ТМС: виброускорение (15135)</source>
        <translation>DHS: vibration accel. (15135)</translation>
    </message>
    <message>
        <source>ТМС: параметр (15136)</source>
        <translation>DHS: parameter (15136)</translation>
    </message>
    <message>
        <source>Тайм-аут связи с ТМС</source>
        <translation>DHS link timeout</translation>
    </message>
    <message>
        <source>СЭ: параметр (20001)</source>
        <translation>Meter: parameter (20001)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20002)</source>
        <translation>Meter: parameter (20002)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20003)</source>
        <translation>Meter: parameter (20003)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20004)</source>
        <translation>Meter: parameter (20004)</translation>
    </message>
    <message>
        <source>СЭ: реакт. энергия (20005)</source>
        <translation>Meter: reactive energy (20005)</translation>
    </message>
    <message>
        <source>Акт. энергия</source>
        <translation>Active energy</translation>
    </message>
    <message>
        <source>СЭ: параметр (20008)</source>
        <translation>Meter: parameter (20008)</translation>
    </message>
    <message>
        <source>Реакт. энергия</source>
        <translation>Reactive energy</translation>
    </message>
    <message>
        <source>СЭ: ток (20010)</source>
        <translation>Meter: current (20010)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20011)</source>
        <translation>Meter: parameter (20011)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20012)</source>
        <translation>Meter: parameter (20012)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20014)</source>
        <translation>Meter: parameter (20014)</translation>
    </message>
    <message>
        <source>СЭ: акт. мощность (20015)</source>
        <translation>Meter: active power (20015)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20016)</source>
        <translation>Meter: parameter (20016)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20017)</source>
        <translation>Meter: parameter (20017)</translation>
    </message>
    <message>
        <source>СЭ: реакт. энергия (20018)</source>
        <translation>Meter: reactive energy (20018)</translation>
    </message>
    <message>
        <source>СЭ: реакт. мощность (20019)</source>
        <translation>Meter: reactive power (20019)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20020)</source>
        <translation>Meter: parameter (20020)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20021)</source>
        <translation>Meter: parameter (20021)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20022)</source>
        <translation>Meter: parameter (20022)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20023)</source>
        <translation>Meter: parameter (20023)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20024)</source>
        <translation>Meter: parameter (20024)</translation>
    </message>
    <message>
        <source>СЭ: ток (20025)</source>
        <translation>Meter: current (20025)</translation>
    </message>
    <message>
        <source>СЭ: полная мощность (20027)</source>
        <translation>Meter: apparent power (20027)</translation>
    </message>
    <message>
        <source>Энергия за сутки</source>
        <translation>Energy today</translation>
    </message>
    <message>
        <source>СЭ: параметр (20029)</source>
        <translation>Meter: parameter (20029)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20031)</source>
        <translation>Meter: parameter (20031)</translation>
    </message>
    <message>
        <source>Энергия всего</source>
        <translation>Total energy</translation>
    </message>
    <message>
        <source>СЭ: параметр (20033)</source>
        <translation>Meter: parameter (20033)</translation>
    </message>
    <message>
        <source>Акт. мощность сети</source>
        <translation>Supply active power</translation>
    </message>
    <message>
        <source>СЭ: акт. мощность (20035)</source>
        <translation>Meter: active power (20035)</translation>
    </message>
    <message>
        <source>Полная мощность сети</source>
        <translation>Supply apparent power</translation>
    </message>
    <message>
        <source>СЭ: ток (20038)</source>
        <translation>Meter: current (20038)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20039)</source>
        <translation>Meter: parameter (20039)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20040)</source>
        <translation>Meter: parameter (20040)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20041)</source>
        <translation>Meter: parameter (20041)</translation>
    </message>
    <message>
        <source>СЭ: реакт. энергия (20043)</source>
        <translation>Meter: reactive energy (20043)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20044)</source>
        <translation>Meter: parameter (20044)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20045)</source>
        <translation>Meter: parameter (20045)</translation>
    </message>
    <message>
        <source>СЭ: реакт. энергия (20046)</source>
        <translation>Meter: reactive energy (20046)</translation>
    </message>
    <message>
        <source>СЭ: акт. энергия (20048)</source>
        <translation>Meter: active energy (20048)</translation>
    </message>
    <message>
        <source>Коэф. ТТ счётчика</source>
        <translation>Meter CT ratio</translation>
    </message>
    <message>
        <source>Энергия за прошлый месяц</source>
        <translation>Energy previous month</translation>
    </message>
    <message>
        <source>Энергия за прошлые сутки</source>
        <translation>Energy previous day</translation>
    </message>
    <message>
        <source>СЭ: частота (20053)</source>
        <translation>Meter: frequency (20053)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20054)</source>
        <translation>Meter: parameter (20054)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20055)</source>
        <translation>Meter: parameter (20055)</translation>
    </message>
    <message>
        <source>СЭ: частота (20056)</source>
        <translation>Meter: frequency (20056)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20057)</source>
        <translation>Meter: parameter (20057)</translation>
    </message>
    <message>
        <source>СЭ: параметр (20058)</source>
        <translation>Meter: parameter (20058)</translation>
    </message>
    <message>
        <source>Отключение питания</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>Превышение питания сети</source>
        <translation>Mains overvoltage</translation>
    </message>
    <message>
        <source>Снижение питания сети</source>
        <translation>Mains undervoltage</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов</source>
        <translation>Input current imbalance</translation>
    </message>
    <message>
        <source>Чередование фаз</source>
        <translation>Phase sequence</translation>
    </message>
    <message>
        <source>Перегруз двигателя</source>
        <translation>Motor overload</translation>
    </message>
    <message>
        <source>Недогруз двигателя</source>
        <translation>Motor underload</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД</source>
        <translation>Motor current imbalance</translation>
    </message>
    <message>
        <source>Перегрев двигателя</source>
        <translation>Motor overheat</translation>
    </message>
    <message>
        <source>Пониженное сопротивление изоляции</source>
        <translation>Low insulation resistance</translation>
    </message>
    <message>
        <source>Превышение вибрации</source>
        <translation>Vibration high</translation>
    </message>
    <message>
        <source>Ан. вх. 1</source>
        <translation>AI 1</translation>
    </message>
    <message>
        <source>Ан. вх. 2</source>
        <translation>AI 2</translation>
    </message>
    <message>
        <source>Ан. вх. 3</source>
        <translation>AI 3</translation>
    </message>
    <message>
        <source>Ан. вх. 4</source>
        <translation>AI 4</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 1</source>
        <translation>Digital input 1 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 2</source>
        <translation>Digital input 2 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 3</source>
        <translation>Digital input 3 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 4</source>
        <translation>Digital input 4 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 7</source>
        <translation>Digital input 7 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 8</source>
        <translation>Digital input 8 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 9</source>
        <translation>Digital input 9 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 10</source>
        <translation>Digital input 10 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 13</source>
        <translation>Digital input 13 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 14</source>
        <translation>Digital input 14 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 15</source>
        <translation>Digital input 15 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 16</source>
        <translation>Digital input 16 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 17</source>
        <translation>Digital input 17 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 18</source>
        <translation>Digital input 18 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 19</source>
        <translation>Digital input 19 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 20</source>
        <translation>Digital input 20 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 21</source>
        <translation>Digital input 21 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 22</source>
        <translation>Digital input 22 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 23</source>
        <translation>Digital input 23 protection</translation>
    </message>
    <message>
        <source>Защита по цифровому входу 24</source>
        <translation>Digital input 24 protection</translation>
    </message>
    <message>
        <source>ЧРП</source>
        <translation>VSD</translation>
    </message>
    <message>
        <source>Контроль УКИ</source>
        <translation>Insulation monitor</translation>
    </message>
    <message>
        <source>Pmax на выкиде насоса</source>
        <translation>Pmax at pump discharge</translation>
    </message>
    <message>
        <source>Идёт: %1</source>
        <translation>In progress: %1</translation>
    </message>
    <message>
        <source>Значение %1 &lt; %2, увеличьте %3</source>
        <translation>Value %1 &lt; %2, increase %3</translation>
    </message>
    <message>
        <source>Проверьте: %1</source>
        <translation>Check: %1</translation>
    </message>
    <message>
        <source>ТОРМОЖЕНИЕ</source>
        <translation>BRAKING</translation>
    </message>
    <message>
        <source>ЗАПУСК</source>
        <translation>STARTING</translation>
    </message>
    <message>
        <source>РАБОТА</source>
        <translation>RUNNING</translation>
    </message>
    <message>
        <source>ЗАДЕРЖКА СРАБАТЫВАНИЯ</source>
        <translation>TRIP DELAY</translation>
    </message>
    <message>
        <source>ОЖИДАНИЕ АПВ</source>
        <translation>WAITING FOR RESTART</translation>
    </message>
    <message>
        <source>Блокировка</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>СТОП</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Откл</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Блок</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>АПВ</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Вкл</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Авария</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Однократно</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Постоянно</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>Плавный</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Толчковый</source>
        <translation>Jog</translation>
    </message>
    <message>
        <source>Раскачкой</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>С синхронизацией</source>
        <translation>With synchronization</translation>
    </message>
    <message>
        <source>Пропуск F</source>
        <translation>Skip F</translation>
    </message>
    <message>
        <source>Автоадаптация</source>
        <translation>Auto adaptation</translation>
    </message>
    <message>
        <source>Прямой пуск</source>
        <translation>Direct start</translation>
    </message>
    <message>
        <source>&quot;Мягкий&quot; пуск</source>
        <translation>&quot;Soft&quot; start</translation>
    </message>
    <message>
        <source>C увел. моментом</source>
        <translation>High torque</translation>
    </message>
    <message>
        <source>Спецалгоритмы РН</source>
        <translation>Special algorithms</translation>
    </message>
    <message>
        <source>Неизвестный тип пуска</source>
        <translation>Unknown start type</translation>
    </message>
    <message>
        <source>Асинхронный</source>
        <translation>Induction</translation>
    </message>
    <message>
        <source>Вентильный</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Неизвестный</source>
        <translation>Unknown</translation>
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
        <translation>Lost</translation>
    </message>
    <message>
        <source>Восстановлена</source>
        <translation>Restored</translation>
    </message>
    <message>
        <source>Алюминий</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Медь</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Инд. сопр. фазы</source>
        <translation>Phase ind. reactance</translation>
    </message>
    <message>
        <source>Инд. по осям</source>
        <translation>Ind. by axes</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Inductance</translation>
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
        <translation>Forward</translation>
    </message>
    <message>
        <source>Обратное</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>ZCU</source>
        <translation>ZCU</translation>
    </message>
    <message>
        <source>Счётчик</source>
        <translation>Meter</translation>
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
        <translation>None</translation>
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
        <translation>Vector</translation>
    </message>
    <message>
        <source>Угол</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Мин.ток</source>
        <translation>Min. current</translation>
    </message>
    <message>
        <source>Выбегом</source>
        <translation>Coast</translation>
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
        <translation>Linear</translation>
    </message>
    <message>
        <source>Квадратичная</source>
        <translation>Quadratic</translation>
    </message>
    <message>
        <source>Обр. квадр.</source>
        <translation>Inv. quadratic</translation>
    </message>
    <message>
        <source>По точкам</source>
        <translation>By points</translation>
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
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Минус</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Плюс</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Не выбран</source>
        <translation>Not selected</translation>
    </message>
    <message>
        <source>Виброскорость</source>
        <translation>Vibration velocity</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Ток</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Устьевое давление</source>
        <translation>Wellhead pressure</translation>
    </message>
    <message>
        <source>Затрубное давление</source>
        <translation>Annulus pressure</translation>
    </message>
    <message>
        <source>Линейное давление</source>
        <translation>Line pressure</translation>
    </message>
    <message>
        <source>Замыкание</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Размыкание</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Реверс</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Кнопка оператора</source>
        <translation>Operator button</translation>
    </message>
    <message>
        <source>Manual/Auto</source>
        <translation>Manual/Auto</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Tемпер. igbt 1</source>
        <translation>IGBT temp. 1</translation>
    </message>
    <message>
        <source>СУ готова к запуску</source>
        <translation>Ready to start</translation>
    </message>
    <message>
        <source>Удалённое управление</source>
        <translation>Remote control</translation>
    </message>
    <message>
        <source>Ручной/Авто</source>
        <translation>Manual/Auto</translation>
    </message>
    <message>
        <source>Мощность</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Прямая</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Обратная</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Поддержание</source>
        <translation>Maintain</translation>
    </message>
    <message>
        <source>Следование</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>Автоматический</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>ТМС</source>
        <translation>DHS</translation>
    </message>
    <message>
        <source>УКИ</source>
        <translation>IRM</translation>
    </message>
    <message>
        <source>УКИ Velmora</source>
        <translation>IRM Velmora</translation>
    </message>
    <message>
        <source>Фазное</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Линейное</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default</translation>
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
        <translation>1.0 kHz</translation>
    </message>
    <message>
        <source>1,5 кГц</source>
        <translation>1.5 kHz</translation>
    </message>
    <message>
        <source>2,0 кГц</source>
        <translation>2.0 kHz</translation>
    </message>
    <message>
        <source>2,5 кГц</source>
        <translation>2.5 kHz</translation>
    </message>
    <message>
        <source>3,0 кГц</source>
        <translation>3.0 kHz</translation>
    </message>
    <message>
        <source>3,5 кГц</source>
        <translation>3.5 kHz</translation>
    </message>
    <message>
        <source>4,0 кГц</source>
        <translation>4.0 kHz</translation>
    </message>
    <message>
        <source>5,0 кГц</source>
        <translation>5.0 kHz</translation>
    </message>
    <message>
        <source>6,0 кГц</source>
        <translation>6.0 kHz</translation>
    </message>
    <message>
        <source>7,0 кГц</source>
        <translation>7.0 kHz</translation>
    </message>
    <message>
        <source>8,0 кГц</source>
        <translation>8.0 kHz</translation>
    </message>
    <message>
        <source>9,0 кГц</source>
        <translation>9.0 kHz</translation>
    </message>
    <message>
        <source>12,0 кГц</source>
        <translation>12.0 kHz</translation>
    </message>
    <message>
        <source>14,0 кГц</source>
        <translation>14.0 kHz</translation>
    </message>
    <message>
        <source>16,0 кГц</source>
        <translation>16.0 kHz</translation>
    </message>
    <message>
        <source>Отображение запроса</source>
        <translation>Show prompt</translation>
    </message>
    <message>
        <source>Копирование архивов</source>
        <translation>Copy logs</translation>
    </message>
    <message>
        <source>На входе</source>
        <translation>At input</translation>
    </message>
    <message>
        <source>На выходе</source>
        <translation>At output</translation>
    </message>
    <message>
        <source>Откл. пит.</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>Карусель</source>
        <translation>Carousel</translation>
    </message>
    <message>
        <source>Основное</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Единственное</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Суммарная</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Раздельная</source>
        <translation>Separate</translation>
    </message>
    <message>
        <source>Основной</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Резервный</source>
        <translation>Backup</translation>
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
        <translation>Pmax critical</translation>
    </message>
    <message>
        <source>Профиль</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Коэффициент</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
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
        <translation>All only</translation>
    </message>
    <message>
        <source>До последнего</source>
        <translation>To the last</translation>
    </message>
    <message>
        <source>Критический</source>
        <translation>Critical</translation>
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
        <translation>Operator</translation>
    </message>
    <message>
        <source>Телеуправление</source>
        <translation>Telecontrol</translation>
    </message>
    <message>
        <source>По программе</source>
        <translation>By schedule</translation>
    </message>
    <message>
        <source>Цифр. вх. 1</source>
        <translation>DI 1</translation>
    </message>
    <message>
        <source>Цифр. вх. 2</source>
        <translation>DI 2</translation>
    </message>
    <message>
        <source>Цифр. вх. 3</source>
        <translation>DI 3</translation>
    </message>
    <message>
        <source>Цифр. вх. 4</source>
        <translation>DI 4</translation>
    </message>
    <message>
        <source>Цифр. вх. 7</source>
        <translation>DI 7</translation>
    </message>
    <message>
        <source>Цифр. вх. 8</source>
        <translation>DI 8</translation>
    </message>
    <message>
        <source>Цифр. вх. 9</source>
        <translation>DI 9</translation>
    </message>
    <message>
        <source>Цифр. вх. 10</source>
        <translation>DI 10</translation>
    </message>
    <message>
        <source>Pmin на приёме насоса</source>
        <translation>Pmin at pump intake</translation>
    </message>
    <message>
        <source>Снижение давления</source>
        <translation>Pressure drop</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Мин.</source>
        <translation>AI 1 Min.</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Макс.</source>
        <translation>AI 1 Max.</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Мин.</source>
        <translation>AI 2 Min.</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Макс.</source>
        <translation>AI 2 Max.</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Мин.</source>
        <translation>AI 3 Min.</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Мин.</source>
        <translation>AI 4 Min.</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Макс.</source>
        <translation>AI 3 Max.</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Макс.</source>
        <translation>AI 4 Max.</translation>
    </message>
    <message>
        <source>АПВ по защите</source>
        <translation>Restart after trip</translation>
    </message>
    <message>
        <source>Взлом СУ</source>
        <translation>Cabinet break-in</translation>
    </message>
    <message>
        <source>Контактный манометр</source>
        <translation>Pressure switch</translation>
    </message>
    <message>
        <source>ЧРП. Нет связи</source>
        <translation>VSD. No link</translation>
    </message>
    <message>
        <source>ЧРП. Ошибка управления</source>
        <translation>VSD. Control error</translation>
    </message>
    <message>
        <source>Pmax критическое на приёме насоса</source>
        <translation>Critical Pmax at pump intake</translation>
    </message>
    <message>
        <source>Сигнал цифр.вх.</source>
        <translation>DI signal #</translation>
    </message>
    <message>
        <source>Защита цифр.вх.</source>
        <translation>DI protection #</translation>
    </message>
    <message>
        <source>Авария реле контроля фаз</source>
        <translation>Phase monitor relay alarm</translation>
    </message>
    <message>
        <source>Разрешение на запуск</source>
        <translation>Start permission</translation>
    </message>
    <message>
        <source>Аварийное отключение</source>
        <translation>Emergency shutdown</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Перегрузка по току</source>
        <translation>Overcurrent</translation>
    </message>
    <message>
        <source>Перегрузка инвертора</source>
        <translation>Inverter overload</translation>
    </message>
    <message>
        <source>Токоограничение</source>
        <translation>Current limit</translation>
    </message>
    <message>
        <source>Ограничение напряжения</source>
        <translation>Voltage limit</translation>
    </message>
    <message>
        <source>Перегрузка двигателя</source>
        <translation>Motor overload</translation>
    </message>
    <message>
        <source>Низкое напряжение шины</source>
        <translation>DC bus undervoltage</translation>
    </message>
    <message>
        <source>Высокое напряжение шины</source>
        <translation>DC bus overvoltage</translation>
    </message>
    <message>
        <source>Обрыв выходной фазы</source>
        <translation>Output phase loss</translation>
    </message>
    <message>
        <source>Замыкание на землю</source>
        <translation>Earth fault</translation>
    </message>
    <message>
        <source>Ошибка датчика тока</source>
        <translation>Current sensor error</translation>
    </message>
    <message>
        <source>Перегрев платы управления</source>
        <translation>Control board overheat</translation>
    </message>
    <message>
        <source>Обрыв фазы питания</source>
        <translation>Mains phase loss</translation>
    </message>
    <message>
        <source>Нет связи с платой управления</source>
        <translation>No link to control board</translation>
    </message>
    <message>
        <source>Ошибка параметров ЧРП</source>
        <translation>VSD parameter error</translation>
    </message>
    <message>
        <source>Авария IGBT фазы U</source>
        <translation>IGBT fault phase U</translation>
    </message>
    <message>
        <source>Авария IGBT фазы V</source>
        <translation>IGBT fault phase V</translation>
    </message>
    <message>
        <source>Авария IGBT фазы W</source>
        <translation>IGBT fault phase W</translation>
    </message>
    <message>
        <source>Ошибка заряда шины</source>
        <translation>DC bus charge error</translation>
    </message>
    <message>
        <source>Авария вентилятора</source>
        <translation>Fan fault</translation>
    </message>
    <message>
        <source>Ошибка памяти EEPROM</source>
        <translation>EEPROM error</translation>
    </message>
    <message>
        <source>Ошибка по КЗ на инверторе</source>
        <translation>Inverter short circuit</translation>
    </message>
    <message>
        <source>Ошибка датчика температуры</source>
        <translation>Temperature sensor error</translation>
    </message>
    <message>
        <source>Низкая температура радиатора</source>
        <translation>Heatsink temperature low</translation>
    </message>
    <message>
        <source>Дисбаланс выходных токов</source>
        <translation>Output current imbalance</translation>
    </message>
    <message>
        <source>Ошибка тормозного ключа</source>
        <translation>Brake chopper error</translation>
    </message>
    <message>
        <source>Превышение частоты</source>
        <translation>Overfrequency</translation>
    </message>
    <message>
        <source>Ошибка автонастройки</source>
        <translation>Auto tuning error</translation>
    </message>
    <message>
        <source>Рассинхронизация двигателя</source>
        <translation>Motor out of sync</translation>
    </message>
    <message>
        <source>Ошибка входного фильтра</source>
        <translation>Input filter error</translation>
    </message>
    <message>
        <source>Перегрев входного фильтра</source>
        <translation>Input filter overheat</translation>
    </message>
    <message>
        <source>Тестовый режим</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>Ошибка синхронизации</source>
        <translation>Synchronization error</translation>
    </message>
    <message>
        <source>Низкое напряжение питания</source>
        <translation>Supply voltage low</translation>
    </message>
    <message>
        <source>Высокое напряжение питания</source>
        <translation>Supply voltage high</translation>
    </message>
    <message>
        <source>Аварийная кнопка</source>
        <translation>Emergency button</translation>
    </message>
    <message>
        <source>Открыта дверь ЧРП</source>
        <translation>VSD door open</translation>
    </message>
    <message>
        <source>Ошибка внутреннего питания</source>
        <translation>Internal supply error</translation>
    </message>
    <message>
        <source>Проверка тормоза A28</source>
        <translation>Brake check A28</translation>
    </message>
    <message>
        <source>Перегрев силовой платы A69</source>
        <translation>Power card overheat A69</translation>
    </message>
    <message>
        <source>Пробой на землю A14</source>
        <translation>Earth fault A14</translation>
    </message>
    <message>
        <source>Перегрев платы управления A65</source>
        <translation>Control card overheat A65</translation>
    </message>
    <message>
        <source>Тайм-аут слова управления A18</source>
        <translation>Control word timeout A18</translation>
    </message>
    <message>
        <source>Перегрузка по току A13</source>
        <translation>Overcurrent A13</translation>
    </message>
    <message>
        <source>Предел момента A12</source>
        <translation>Torque limit A12</translation>
    </message>
    <message>
        <source>Перегрев термистора двигателя A11</source>
        <translation>Motor thermistor overheat A11</translation>
    </message>
    <message>
        <source>Тепловая перегрузка двигателя A10</source>
        <translation>Motor thermal overload A10</translation>
    </message>
    <message>
        <source>Перегрузка инвертора A9</source>
        <translation>Inverter overload A9</translation>
    </message>
    <message>
        <source>Низкое напряжение звена ПТ A8</source>
        <translation>DC link undervoltage A8</translation>
    </message>
    <message>
        <source>Высокое напряжение звена ПТ A7</source>
        <translation>DC link overvoltage A7</translation>
    </message>
    <message>
        <source>Короткое замыкание A16</source>
        <translation>Short circuit A16</translation>
    </message>
    <message>
        <source>Ошибка цепи заряда A33</source>
        <translation>Inrush fault A33</translation>
    </message>
    <message>
        <source>Обрыв фазы питания А4</source>
        <translation>Mains phase loss A4</translation>
    </message>
    <message>
        <source>Ошибка адаптации двигателя A50</source>
        <translation>Motor adaptation failed A50</translation>
    </message>
    <message>
        <source>Нет сигнала 4-20 мА A2</source>
        <translation>Live zero error A2</translation>
    </message>
    <message>
        <source>Внутренняя ошибка A38</source>
        <translation>Internal fault A38</translation>
    </message>
    <message>
        <source>Перегрузка тормоза A26</source>
        <translation>Brake overload A26</translation>
    </message>
    <message>
        <source>Обрыв фазы U двигателя A30</source>
        <translation>Motor phase U loss A30</translation>
    </message>
    <message>
        <source>Обрыв фазы V двигателя A31</source>
        <translation>Motor phase V loss A31</translation>
    </message>
    <message>
        <source>Обрыв фазы W двигателя A32</source>
        <translation>Motor phase W loss A32</translation>
    </message>
    <message>
        <source>Ошибка полевой шины A34</source>
        <translation>Fieldbus fault A34</translation>
    </message>
    <message>
        <source>Низкое напряжение 24 В A47</source>
        <translation>24 V supply low A47</translation>
    </message>
    <message>
        <source>Отказ сети A36</source>
        <translation>Mains failure A36</translation>
    </message>
    <message>
        <source>Низкое напряжение 1,8 В A48</source>
        <translation>1.8 V supply low A48</translation>
    </message>
    <message>
        <source>Тормозной резистор A25</source>
        <translation>Brake resistor A25</translation>
    </message>
    <message>
        <source>Тормозной ключ A27</source>
        <translation>Brake IGBT A27</translation>
    </message>
    <message>
        <source>Замена опции A67</source>
        <translation>Option change A67</translation>
    </message>
    <message>
        <source>ЧРП инициализирован A80</source>
        <translation>VSD initialised A80</translation>
    </message>
    <message>
        <source>Безопасный останов A68</source>
        <translation>Safe stop A68</translation>
    </message>
    <message>
        <source>Низкий ток мех. тормоза A63</source>
        <translation>Mech. brake current low A63</translation>
    </message>
    <message>
        <source>Сервисная защита</source>
        <translation>Service trip</translation>
    </message>
    <message>
        <source>Сухой ход насоса A93</source>
        <translation>Dry pump A93</translation>
    </message>
    <message>
        <source>Конец характеристики A94</source>
        <translation>End of curve A94</translation>
    </message>
    <message>
        <source>Обрыв ремня A95</source>
        <translation>Broken belt A95</translation>
    </message>
    <message>
        <source>Нет потока A92</source>
        <translation>No flow A92</translation>
    </message>
    <message>
        <source>Ошибка пуска A99</source>
        <translation>Start failed A99</translation>
    </message>
    <message>
        <source>Предел скорости A49</source>
        <translation>Speed limit A49</translation>
    </message>
    <message>
        <source>Ошибка обратной связи A61</source>
        <translation>Feedback fault A61</translation>
    </message>
    <message>
        <source>Ошибка энкодера A90</source>
        <translation>Encoder fault A90</translation>
    </message>
    <message>
        <source>Перегрев датчика PTC A74</source>
        <translation>PTC sensor overheat A74</translation>
    </message>
    <message>
        <source>Внешняя блокировка A60</source>
        <translation>External interlock A60</translation>
    </message>
    <message>
        <source>Несовместимость оборудования A15</source>
        <translation>Hardware mismatch A15</translation>
    </message>
    <message>
        <source>Ошибка питания платы A46</source>
        <translation>Card supply fault A46</translation>
    </message>
    <message>
        <source>Ошибка безопасного останова A71</source>
        <translation>Safe stop fault A71</translation>
    </message>
    <message>
        <source>Нет связи с ЧРП</source>
        <translation>No link to VSD</translation>
    </message>
    <message>
        <source>Ошибка ЧРП</source>
        <translation>VSD error</translation>
    </message>
    <message>
        <source>Недогруз</source>
        <translation>Underload</translation>
    </message>
    <message>
        <source>Перегруз</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>Превышение напряжения</source>
        <translation>Overvoltage</translation>
    </message>
    <message>
        <source>Снижение напряжения</source>
        <translation>Undervoltage</translation>
    </message>
    <message>
        <source>Обрыв фазы двигателя</source>
        <translation>Motor phase loss</translation>
    </message>
    <message>
        <source>КЗ на выходе</source>
        <translation>Output short circuit</translation>
    </message>
    <message>
        <source>Авария IGBT</source>
        <translation>IGBT fault</translation>
    </message>
    <message>
        <source>Перенапряжение при торможении</source>
        <translation>Braking overvoltage</translation>
    </message>
    <message>
        <source>Снижение частоты</source>
        <translation>Frequency reduction</translation>
    </message>
    <message>
        <source>Ошибка связи</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Открыта дверь</source>
        <translation>Door open</translation>
    </message>
    <message>
        <source>Перегрузка ЧРП</source>
        <translation>VSD overload</translation>
    </message>
    <message>
        <source>Внешняя авария</source>
        <translation>External alarm</translation>
    </message>
    <message>
        <source>Потеря сигнала задания</source>
        <translation>Reference signal loss</translation>
    </message>
    <message>
        <source>Ошибка ПИД-регулятора</source>
        <translation>PID controller error</translation>
    </message>
    <message>
        <source>Ошибка платы управления</source>
        <translation>Control board error</translation>
    </message>
    <message>
        <source>По количеству АПВ</source>
        <translation>By restart count</translation>
    </message>
    <message>
        <source>Перегрев масла двигателя</source>
        <translation>Motor oil overheat</translation>
    </message>
    <message>
        <source>Низкое давление</source>
        <translation>Low pressure</translation>
    </message>
    <message>
        <source>Высокое давление</source>
        <translation>High pressure</translation>
    </message>
    <message>
        <source>Ошибка ТМС</source>
        <translation>DHS error</translation>
    </message>
    <message>
        <source>Перегрев трансформатора</source>
        <translation>Transformer overheat</translation>
    </message>
    <message>
        <source>Ошибка контактора</source>
        <translation>Contactor error</translation>
    </message>
    <message>
        <source>Ошибка питания 24 В</source>
        <translation>24 V supply error</translation>
    </message>
    <message>
        <source>Ошибка питания 15 В</source>
        <translation>15 V supply error</translation>
    </message>
    <message>
        <source>Ошибка часов</source>
        <translation>Clock error</translation>
    </message>
    <message>
        <source>Ошибка программы ЧРП</source>
        <translation>VSD firmware error</translation>
    </message>
    <message>
        <source>Авария питания вентиляторов</source>
        <translation>Fan supply fault</translation>
    </message>
    <message>
        <source>Проверка тормоза W28</source>
        <translation>Brake check W28</translation>
    </message>
    <message>
        <source>Перегрев силовой платы W69</source>
        <translation>Power card overheat W69</translation>
    </message>
    <message>
        <source>Пробой на землю W14</source>
        <translation>Earth fault W14</translation>
    </message>
    <message>
        <source>Перегрев платы управления W65</source>
        <translation>Control card overheat W65</translation>
    </message>
    <message>
        <source>Тайм-аут слова управления W18</source>
        <translation>Control word timeout W18</translation>
    </message>
    <message>
        <source>Перегрузка по току W13</source>
        <translation>Overcurrent W13</translation>
    </message>
    <message>
        <source>Предел момента W12</source>
        <translation>Torque limit W12</translation>
    </message>
    <message>
        <source>Перегрев термистора двигателя W11</source>
        <translation>Motor thermistor overheat W11</translation>
    </message>
    <message>
        <source>Тепловая перегрузка двигателя W10</source>
        <translation>Motor thermal overload W10</translation>
    </message>
    <message>
        <source>Перегрузка инвертора W9</source>
        <translation>Inverter overload W9</translation>
    </message>
    <message>
        <source>Низкое напряжение звена ПТ W8</source>
        <translation>DC link undervoltage W8</translation>
    </message>
    <message>
        <source>Высокое напряжение звена ПТ W7</source>
        <translation>DC link overvoltage W7</translation>
    </message>
    <message>
        <source>Пониженное напряжение звена ПТ W6</source>
        <translation>DC voltage low W6</translation>
    </message>
    <message>
        <source>Повышенное напряжение звена ПТ W5</source>
        <translation>DC voltage high W5</translation>
    </message>
    <message>
        <source>Обрыв фазы питания W4</source>
        <translation>Mains phase loss W4</translation>
    </message>
    <message>
        <source>Нет двигателя W3</source>
        <translation>No motor W3</translation>
    </message>
    <message>
        <source>Нет сигнала 4-20 мА W2</source>
        <translation>Live zero error W2</translation>
    </message>
    <message>
        <source>Низкое напряжение 10 В W1</source>
        <translation>10 V supply low W1</translation>
    </message>
    <message>
        <source>Предел мощности торможения W26</source>
        <translation>Braking power limit W26</translation>
    </message>
    <message>
        <source>КЗ тормозного резистора W25</source>
        <translation>Brake resistor short W25</translation>
    </message>
    <message>
        <source>Тормозной ключ W27</source>
        <translation>Brake IGBT W27</translation>
    </message>
    <message>
        <source>Предел скорости W49</source>
        <translation>Speed limit W49</translation>
    </message>
    <message>
        <source>Ошибка полевой шины W34</source>
        <translation>Fieldbus fault W34</translation>
    </message>
    <message>
        <source>Низкое напряжение 24 В W47</source>
        <translation>24 V supply low W47</translation>
    </message>
    <message>
        <source>Отказ сети W36</source>
        <translation>Mains failure W36</translation>
    </message>
    <message>
        <source>Предел тока W59</source>
        <translation>Current limit W59</translation>
    </message>
    <message>
        <source>Низкая температура W66</source>
        <translation>Low temperature W66</translation>
    </message>
    <message>
        <source>Предел напряжения W64</source>
        <translation>Voltage limit W64</translation>
    </message>
    <message>
        <source>Потеря энкодера W90</source>
        <translation>Encoder loss W90</translation>
    </message>
    <message>
        <source>Предел выходной частоты W62</source>
        <translation>Output frequency limit W62</translation>
    </message>
    <message>
        <source>Ошибка обратной связи W61</source>
        <translation>Feedback fault W61</translation>
    </message>
    <message>
        <source>Расширенное слово состояния</source>
        <translation>Extended status word</translation>
    </message>
    <message>
        <source>Не подключен USB накопитель!</source>
        <translation>USB drive not connected!</translation>
    </message>
    <message>
        <source>Ошибка записи файла!</source>
        <translation>File write error!</translation>
    </message>
    <message>
        <source>Ошибка закрытия файла!</source>
        <translation>File close error!</translation>
    </message>
    <message>
        <source>Ошибка создания каталога!</source>
        <translation>Directory create error!</translation>
    </message>
    <message>
        <source>Ошибка открытия файла!</source>
        <translation>File open error!</translation>
    </message>
    <message>
        <source>Ошибка открытия каталога!</source>
        <translation>Directory open error!</translation>
    </message>
    <message>
        <source>Файл прошивки не найден!</source>
        <translation>Firmware file not found!</translation>
    </message>
    <message>
        <source>Ошибка CRC файла прошивки!</source>
        <translation>Firmware file CRC error!</translation>
    </message>
    <message>
        <source>Ошибка в заголовке файла прошивки!</source>
        <translation>Firmware file header error!</translation>
    </message>
    <message>
        <source>Ошибка сохранения файла прошивки GUI!</source>
        <translation>GUI firmware save error!</translation>
    </message>
    <message>
        <source>Тайм-аут сохранения файла прошивки GUI!</source>
        <translation>GUI firmware save timeout!</translation>
    </message>
    <message>
        <source>Ошибка инициализации архиватора MiniLZO!</source>
        <translation>MiniLZO archiver init error!</translation>
    </message>
    <message>
        <source>Ошибка архиватора MiniLZO!</source>
        <translation>MiniLZO archiver error!</translation>
    </message>
    <message>
        <source>Ошибка конфигурирования ЧРП!</source>
        <translation>VSD configuration error!</translation>
    </message>
    <message>
        <source>Отпайка ТМПН ниже рекомендуемой!
Проверьте настройки ТМПН</source>
        <translation>Transformer tap below recommended!
Check transformer settings</translation>
    </message>
    <message>
        <source>Файл конфигурации не найден</source>
        <translation>Configuration file not found</translation>
    </message>
    <message>
        <source>Найдено несколько файлов конфигурации!
Оставьте на накопителе один файл</source>
        <translation>Several configuration files found!
Leave one file on the drive</translation>
    </message>
    <message>
        <source>Файл конфигурации не подходит к СУ!
Проверьте тип СУ и ЧРП</source>
        <translation>Configuration file does not match the station!
Check station and VSD type</translation>
    </message>
    <message>
        <source>Ошибка CRC файла конфигурации</source>
        <translation>Configuration file CRC error</translation>
    </message>
    <message>
        <source>Ошибка сжатия архива</source>
        <translation>Log compression error</translation>
    </message>
    <message>
        <source>Рекомендуемая отпайка ТМПН выше текущей!
Проверьте настройки ТМПН</source>
        <translation>Recommended transformer tap is higher!
Check transformer settings</translation>
    </message>
    <message>
        <source>Рекомендуемая отпайка ТМПН ниже текущей!
Проверьте настройки ТМПН</source>
        <translation>Recommended transformer tap is lower!
Check transformer settings</translation>
    </message>
    <message>
        <source>Частота пуска ограничена!
Проверьте уставку частоты пуска</source>
        <translation>Start frequency limited!
Check start frequency setpoint</translation>
    </message>
    <message>
        <source>Частота пуска выше максимальной!
Уменьшите частоту пуска</source>
        <translation>Start frequency above maximum!
Reduce start frequency</translation>
    </message>
    <message>
        <source>Проведите автонастройку</source>
        <translation>Run auto tuning</translation>
    </message>
    <message>
        <source>Разомкните автоматический выключатель!
Затем повторите команду</source>
        <translation>Open the circuit breaker!
Then repeat the command</translation>
    </message>
    <message>
        <source>Автоматический выключатель не разомкнут!
Команда отменена</source>
        <translation>Circuit breaker not open!
Command cancelled</translation>
    </message>
    <message>
        <source>Файл прошивки ЧРП не найден!</source>
        <translation>VSD firmware file not found!</translation>
    </message>
    <message>
        <source>Ошибка передачи файла прошивки ЧРП!</source>
        <translation>VSD firmware file transfer error!</translation>
    </message>
    <message>
        <source>Ошибка передачи размера прошивки ЧРП!</source>
        <translation>VSD firmware size transfer error!</translation>
    </message>
    <message>
        <source>Ошибка записи прошивки ЧРП во Flash!</source>
        <translation>VSD firmware Flash write error!</translation>
    </message>
    <message>
        <source>Ошибка перезагрузки ЧРП!</source>
        <translation>VSD reboot error!</translation>
    </message>
    <message>
        <source>Ошибка запуска обновления ЧРП!</source>
        <translation>VSD update start error!</translation>
    </message>
    <message>
        <source>Ошибка!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Не выбран тип ЧРП</source>
        <translation>VSD type not selected</translation>
    </message>
    <message>
        <source>ДВИГ</source>
        <translation>MOTOR</translation>
    </message>
    <message>
        <source>ВХОД</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <source>ТМПН</source>
        <translation>XFMR</translation>
    </message>
    <message>
        <source>СУ</source>
        <translation>CS</translation>
    </message>
    <message>
        <source>Пуск запрещён</source>
        <translation>Start prohibited</translation>
    </message>
    <message>
        <source>Сработала защита</source>
        <translation>Protection tripped</translation>
    </message>
    <message>
        <source>Сигнал на </source>
        <translation>Signal on </translation>
    </message>
    <message>
        <source>Сработала защита: По мин.сигналу аналогового входа 1</source>
        <translation>Protection tripped: AI 1 min signal</translation>
    </message>
    <message>
        <source>Сработала защита: По мин.сигналу аналогового входа 2</source>
        <translation>Protection tripped: AI 2 min signal</translation>
    </message>
    <message>
        <source>Сработала защита: По мин.сигналу аналогового входа 3</source>
        <translation>Protection tripped: AI 3 min signal</translation>
    </message>
    <message>
        <source>Сработала защита: По мин.сигналу аналогового входа 4</source>
        <translation>Protection tripped: AI 4 min signal</translation>
    </message>
    <message>
        <source>Сработала защита: По макc.сигналу аналогового входа 1</source>
        <translation>Protection tripped: AI 1 max signal</translation>
    </message>
    <message>
        <source>Сработала защита: По макc.сигналу аналогового входа 2</source>
        <translation>Protection tripped: AI 2 max signal</translation>
    </message>
    <message>
        <source>Сработала защита: По макc.сигналу аналогового входа 3</source>
        <translation>Protection tripped: AI 3 max signal</translation>
    </message>
    <message>
        <source>Сработала защита: По макc.сигналу аналогового входа 4</source>
        <translation>Protection tripped: AI 4 max signal</translation>
    </message>
    <message>
        <source>Сработала защита: Превышение числа пусков</source>
        <translation>Protection tripped: Too many starts</translation>
    </message>
    <message>
        <source>Сработала защита: Чередование фаз</source>
        <translation>Protection tripped: Phase rotation</translation>
    </message>
    <message>
        <source>Подключение ТМС</source>
        <translation>DHS connected</translation>
    </message>
    <message>
        <source>Подключение ЧРП</source>
        <translation>VSD connected</translation>
    </message>
    <message>
        <source>Подключение СЭ</source>
        <translation>Energy meter connected</translation>
    </message>
    <message>
        <source>Автоадаптация к ТМПН векторного управления успешно завершена. Подобранное сопротивление</source>
        <translation>Vector control transformer auto-adaptation done. Resistance found</translation>
    </message>
    <message>
        <source>Толчковый. Ошибка задания параметра</source>
        <translation>Jogging. Parameter setting error</translation>
    </message>
    <message>
        <source>Сохранение уставок в профиль</source>
        <translation>Settings saved to profile</translation>
    </message>
    <message>
        <source>Загрузка уставок из профиля</source>
        <translation>Settings loaded from profile</translation>
    </message>
    <message>
        <source>Zazuvivi. Прервано</source>
        <translation>Zazuvivi. Aborted</translation>
    </message>
    <message>
        <source>Сработала защита: ЧРП</source>
        <translation>Protection tripped: VSD</translation>
    </message>
    <message>
        <source>Предупреждение: ЧРП</source>
        <translation>Warning: VSD</translation>
    </message>
    <message>
        <source>ИзмПарам</source>
        <translation>Chg.Param</translation>
    </message>
    <message>
        <source>Реж.раб.</source>
        <translation>Op. mode</translation>
    </message>
    <message>
        <source>Повышенное напряжение</source>
        <translation>Overvoltage</translation>
    </message>
    <message>
        <source>Повышенное напряжение Задержка активации</source>
        <translation>Overvoltage Activation delay</translation>
    </message>
    <message>
        <source>Повышенное напряжение Задержка срабатывания</source>
        <translation>Overvoltage Trip delay</translation>
    </message>
    <message>
        <source>Повышенное напряжение Задержка АПВ</source>
        <translation>Overvoltage Restart delay</translation>
    </message>
    <message>
        <source>Повышенное напряжение Количество АПВ</source>
        <translation>Overvoltage Restart count</translation>
    </message>
    <message>
        <source>Повышенное напряжение Сброс АПВ</source>
        <translation>Overvoltage Restart count reset</translation>
    </message>
    <message>
        <source>Повышенное напряжение Уставка останова</source>
        <translation>Overvoltage Trip set-point</translation>
    </message>
    <message>
        <source>Пониженное напряжение Задержка активации</source>
        <translation>Undervoltage Activation delay</translation>
    </message>
    <message>
        <source>Пониженное напряжение Задержка срабатывания</source>
        <translation>Undervoltage Trip delay</translation>
    </message>
    <message>
        <source>Пониженное напряжение Задержка АПВ</source>
        <translation>Undervoltage Restart delay</translation>
    </message>
    <message>
        <source>Пониженное напряжение Количество АПВ</source>
        <translation>Undervoltage Restart count</translation>
    </message>
    <message>
        <source>Пониженное напряжение Сброс АПВ</source>
        <translation>Undervoltage Restart count reset</translation>
    </message>
    <message>
        <source>Пониженное напряжение Уставка останова</source>
        <translation>Undervoltage Trip set-point</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Задержка активации</source>
        <translation>Voltage unbalance Activation delay</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Задержка срабатывания</source>
        <translation>Voltage unbalance Trip delay</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Задержка АПВ</source>
        <translation>Voltage unbalance Restart delay</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Количество АПВ</source>
        <translation>Voltage unbalance Restart count</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Сброс АПВ</source>
        <translation>Voltage unbalance Restart count reset</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Уставка останова</source>
        <translation>Voltage unbalance Trip set-point</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Задержка активации</source>
        <translation>Input current unbalance Activation delay</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Время</source>
        <translation>Input current unbalance Time</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Задержка АПВ</source>
        <translation>Input current unbalance Restart delay</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Количество АПВ</source>
        <translation>Input current unbalance Restart count</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Сброс АПВ</source>
        <translation>Input current unbalance Restart count reset</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Уставка останова</source>
        <translation>Input current unbalance Trip set-point</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Гистерезис</source>
        <translation>Input current unbalance Hysteresis</translation>
    </message>
    <message>
        <source>Перегруз двигателя Задержка активации</source>
        <translation>Motor overload Activation delay</translation>
    </message>
    <message>
        <source>Перегруз двигателя Задержка срабатывания</source>
        <translation>Motor overload Trip delay</translation>
    </message>
    <message>
        <source>Перегруз двигателя Задержка АПВ</source>
        <translation>Motor overload Restart delay</translation>
    </message>
    <message>
        <source>Перегруз двигателя Количество АПВ</source>
        <translation>Motor overload Restart count</translation>
    </message>
    <message>
        <source>Перегруз двигателя Сброс АПВ</source>
        <translation>Motor overload Restart count reset</translation>
    </message>
    <message>
        <source>Перегруз двигателя Уставка останова</source>
        <translation>Motor overload Trip set-point</translation>
    </message>
    <message>
        <source>Недогруз двигателя Задержка активации</source>
        <translation>Motor underload Activation delay</translation>
    </message>
    <message>
        <source>Недогруз двигателя Задержка срабатывания</source>
        <translation>Motor underload Trip delay</translation>
    </message>
    <message>
        <source>Недогруз двигателя Задержка АПВ</source>
        <translation>Motor underload Restart delay</translation>
    </message>
    <message>
        <source>Недогруз двигателя Количество АПВ</source>
        <translation>Motor underload Restart count</translation>
    </message>
    <message>
        <source>Недогруз двигателя Сброс АПВ</source>
        <translation>Motor underload Restart count reset</translation>
    </message>
    <message>
        <source>Недогруз двигателя Уставка останова</source>
        <translation>Motor underload Trip set-point</translation>
    </message>
    <message>
        <source>Предел тока двигателя Уставка останова</source>
        <translation>Motor current limit Trip set-point</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Задержка активации</source>
        <translation>Motor current unbalance Activation delay</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Задержка срабатывания</source>
        <translation>Motor current unbalance Trip delay</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Задержка АПВ</source>
        <translation>Motor current unbalance Restart delay</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Количество АПВ</source>
        <translation>Motor current unbalance Restart count</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Сброс АПВ</source>
        <translation>Motor current unbalance Restart count reset</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Уставка останова</source>
        <translation>Motor current unbalance Trip set-point</translation>
    </message>
    <message>
        <source>Турбинное вращение Уставка останова</source>
        <translation>Backspin Trip set-point</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Задержка активации</source>
        <translation>PM motor out of sync Activation delay</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Задержка срабатывания</source>
        <translation>PM motor out of sync Trip delay</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Задержка АПВ</source>
        <translation>PM motor out of sync Restart delay</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Количество АПВ</source>
        <translation>PM motor out of sync Restart count</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Сброс АПВ</source>
        <translation>PM motor out of sync Restart count reset</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Уставка останова</source>
        <translation>PM motor out of sync Trip set-point</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Время обнаружения</source>
        <translation>PM motor out of sync Detection time</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Задержка активации</source>
        <translation>Pump intake pressure Activation delay</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Задержка срабатывания</source>
        <translation>Pump intake pressure Trip delay</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Задержка АПВ</source>
        <translation>Pump intake pressure Restart delay</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Количество АПВ</source>
        <translation>Pump intake pressure Restart count</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Сброс АПВ</source>
        <translation>Pump intake pressure Restart count reset</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Уставка останова</source>
        <translation>Pump intake pressure Trip set-point</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Уставка АПВ</source>
        <translation>Pump intake pressure Restart set-point</translation>
    </message>
    <message>
        <source>Температура двигателя Задержка активации</source>
        <translation>Motor temperature Activation delay</translation>
    </message>
    <message>
        <source>Температура двигателя Задержка срабатывания</source>
        <translation>Motor temperature Trip delay</translation>
    </message>
    <message>
        <source>Температура двигателя Задержка АПВ</source>
        <translation>Motor temperature Restart delay</translation>
    </message>
    <message>
        <source>Температура двигателя Количество АПВ</source>
        <translation>Motor temperature Restart count</translation>
    </message>
    <message>
        <source>Температура двигателя Сброс АПВ</source>
        <translation>Motor temperature Restart count reset</translation>
    </message>
    <message>
        <source>Температура двигателя Уставка останова</source>
        <translation>Motor temperature Trip set-point</translation>
    </message>
    <message>
        <source>Температура двигателя Уставка АПВ</source>
        <translation>Motor temperature Restart set-point</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Уставка останова</source>
        <translation>Insulation resistance Trip set-point</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Источник измерения</source>
        <translation>Insulation resistance Measurement source</translation>
    </message>
    <message>
        <source>Вибрация двигателя Задержка активации</source>
        <translation>Motor vibration Activation delay</translation>
    </message>
    <message>
        <source>Вибрация двигателя Задержка срабатывания</source>
        <translation>Motor vibration Trip delay</translation>
    </message>
    <message>
        <source>Вибрация двигателя Задержка АПВ</source>
        <translation>Motor vibration Restart delay</translation>
    </message>
    <message>
        <source>Вибрация двигателя Количество АПВ</source>
        <translation>Motor vibration Restart count</translation>
    </message>
    <message>
        <source>Вибрация двигателя Сброс АПВ</source>
        <translation>Motor vibration Restart count reset</translation>
    </message>
    <message>
        <source>Вибрация двигателя Уставка останова</source>
        <translation>Motor vibration Trip set-point</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Задержка активации</source>
        <translation>AI 1 Activation delay</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Задержка срабатывания</source>
        <translation>AI 1 Trip delay</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Задержка АПВ</source>
        <translation>AI 1 Restart delay</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Количество АПВ</source>
        <translation>AI 1 Restart count</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Сброс АПВ</source>
        <translation>AI 1 Restart count reset</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Уставка мин.</source>
        <translation>AI 1 Min set-point</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Действие</source>
        <translation>AI 1 Action</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Задержка активации</source>
        <translation>AI 2 Activation delay</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Задержка срабатывания</source>
        <translation>AI 2 Trip delay</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Задержка АПВ</source>
        <translation>AI 2 Restart delay</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Количество АПВ</source>
        <translation>AI 2 Restart count</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Сброс АПВ</source>
        <translation>AI 2 Restart count reset</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Уставка мин.</source>
        <translation>AI 2 Min set-point</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Действие</source>
        <translation>AI 2 Action</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Задержка активации</source>
        <translation>AI 3 Activation delay</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Задержка срабатывания</source>
        <translation>AI 3 Trip delay</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Задержка АПВ</source>
        <translation>AI 3 Restart delay</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Количество АПВ</source>
        <translation>AI 3 Restart count</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Сброс АПВ</source>
        <translation>AI 3 Restart count reset</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Уставка мин.</source>
        <translation>AI 3 Min set-point</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Действие</source>
        <translation>AI 3 Action</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Задержка активации</source>
        <translation>AI 4 Activation delay</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Задержка срабатывания</source>
        <translation>AI 4 Trip delay</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Задержка АПВ</source>
        <translation>AI 4 Restart delay</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Количество АПВ</source>
        <translation>AI 4 Restart count</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Сброс АПВ</source>
        <translation>AI 4 Restart count reset</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Уставка мин.</source>
        <translation>AI 4 Min set-point</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Действие</source>
        <translation>AI 4 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Задержка активации</source>
        <translation>DI 1 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Задержка срабатывания</source>
        <translation>DI 1 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Задержка АПВ</source>
        <translation>DI 1 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Количество АПВ</source>
        <translation>DI 1 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Сброс АПВ</source>
        <translation>DI 1 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Задержка активации</source>
        <translation>DI 2 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Задержка срабатывания</source>
        <translation>DI 2 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Задержка АПВ</source>
        <translation>DI 2 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Количество АПВ</source>
        <translation>DI 2 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Сброс АПВ</source>
        <translation>DI 2 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Задержка активации</source>
        <translation>DI 3 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Задержка срабатывания</source>
        <translation>DI 3 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Задержка АПВ</source>
        <translation>DI 3 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Количество АПВ</source>
        <translation>DI 3 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Сброс АПВ</source>
        <translation>DI 3 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Задержка активации</source>
        <translation>DI 4 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Задержка срабатывания</source>
        <translation>DI 4 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Задержка АПВ</source>
        <translation>DI 4 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Количество АПВ</source>
        <translation>DI 4 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Сброс АПВ</source>
        <translation>DI 4 Restart count reset</translation>
    </message>
    <message>
        <source>Превышение числа пусков Количество пусков</source>
        <translation>Too many starts Start count</translation>
    </message>
    <message>
        <source>Превышение числа пусков Период подсчёта</source>
        <translation>Too many starts Counting period</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Задержка активации</source>
        <translation>VSD hardware protections Activation delay</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Задержка срабатывания</source>
        <translation>VSD hardware protections Trip delay</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Задержка АПВ</source>
        <translation>VSD hardware protections Restart delay</translation>
    </message>
    <message>
        <source>Периодический режим</source>
        <translation>Periodic mode</translation>
    </message>
    <message>
        <source>Периодический режим Время работы</source>
        <translation>Periodic mode Run time</translation>
    </message>
    <message>
        <source>Периодический режим Время паузы</source>
        <translation>Periodic mode Pause time</translation>
    </message>
    <message>
        <source>Черед. частот</source>
        <translation>Freq. alternation</translation>
    </message>
    <message>
        <source>Черед. частот Частота F1</source>
        <translation>Freq. alternation Frequency F1</translation>
    </message>
    <message>
        <source>Черед. частот Время F1</source>
        <translation>Freq. alternation Time F1</translation>
    </message>
    <message>
        <source>Черед. частот Темп к F1</source>
        <translation>Freq. alternation Ramp to F1</translation>
    </message>
    <message>
        <source>Черед. частот Темп к F2</source>
        <translation>Freq. alternation Ramp to F2</translation>
    </message>
    <message>
        <source>Черед. частот Частота F2</source>
        <translation>Freq. alternation Freq. F2</translation>
    </message>
    <message>
        <source>Черед. частот Время F2</source>
        <translation>Freq. alternation Time F2</translation>
    </message>
    <message>
        <source>Черед. частот Задержка перехода</source>
        <translation>Freq. alternation Transition delay</translation>
    </message>
    <message>
        <source>Черед. частот Кол-во циклов</source>
        <translation>Freq. alternation Cycles</translation>
    </message>
    <message>
        <source>Плавное изм. частоты</source>
        <translation>Soft freq. change</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Целевая частота</source>
        <translation>Soft freq. change Target frequency</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Темп</source>
        <translation>Soft freq. change Rate</translation>
    </message>
    <message>
        <source>Поддержание параметра Параметр</source>
        <translation>Parameter maintenance Quantity</translation>
    </message>
    <message>
        <source>Поддержание параметра Зависимость</source>
        <translation>Parameter maintenance Dependence</translation>
    </message>
    <message>
        <source>Поддержание параметра Уставка</source>
        <translation>Parameter maintenance Set-point</translation>
    </message>
    <message>
        <source>Поддержание параметра Коэф. П</source>
        <translation>Parameter maintenance P gain</translation>
    </message>
    <message>
        <source>Поддержание параметра Время И</source>
        <translation>Parameter maintenance I time</translation>
    </message>
    <message>
        <source>Поддержание параметра Шаг частоты</source>
        <translation>Parameter maintenance Frequency step</translation>
    </message>
    <message>
        <source>Поддержание параметра Период</source>
        <translation>Parameter maintenance Period</translation>
    </message>
    <message>
        <source>Встряхивание Частота F1</source>
        <translation>Jarring Frequency F1</translation>
    </message>
    <message>
        <source>Встряхивание Частота F2</source>
        <translation>Jarring Frequency F2</translation>
    </message>
    <message>
        <source>Встряхивание Кол-во циклов</source>
        <translation>Jarring Cycles</translation>
    </message>
    <message>
        <source>Встряхивание Время F1</source>
        <translation>Jarring Time F1</translation>
    </message>
    <message>
        <source>Встряхивание Время F2</source>
        <translation>Jarring Time F2</translation>
    </message>
    <message>
        <source>Оптимизация напряжения</source>
        <translation>Voltage optimisation</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Шаг</source>
        <translation>Voltage optimisation Step</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Период</source>
        <translation>Voltage optimisation Period</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Нижний предел</source>
        <translation>Voltage optimisation Low limit</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Верхний предел</source>
        <translation>Voltage optimisation High limit</translation>
    </message>
    <message>
        <source>Прокачка газа Частота F1</source>
        <translation>Gas pumping Frequency F1</translation>
    </message>
    <message>
        <source>Прокачка газа Частота F2</source>
        <translation>Gas pumping Frequency F2</translation>
    </message>
    <message>
        <source>Прокачка газа Время F2</source>
        <translation>Gas pumping Time F2</translation>
    </message>
    <message>
        <source>Токоограничение Уставка</source>
        <translation>Current limiting Set-point</translation>
    </message>
    <message>
        <source>Токоограничение Темп снижения F</source>
        <translation>Current limiting F reduction</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Коэф. коррекции</source>
        <translation>Insulation resistance Correction factor</translation>
    </message>
    <message>
        <source>Дата ввода в эксплуатацию</source>
        <translation>Commissioning date</translation>
    </message>
    <message>
        <source>Пароль четвёртого уровня</source>
        <translation>Password level 4</translation>
    </message>
    <message>
        <source>Сервисный пароль</source>
        <translation>Service password</translation>
    </message>
    <message>
        <source>Телемеханика Протокол</source>
        <translation>SCADA Protocol</translation>
    </message>
    <message>
        <source>Телемеханика Адрес Modbus</source>
        <translation>SCADA Modbus address</translation>
    </message>
    <message>
        <source>Телемеханика Скорость обмена</source>
        <translation>SCADA Baud rate</translation>
    </message>
    <message>
        <source>Телемеханика Чётность</source>
        <translation>SCADA Parity</translation>
    </message>
    <message>
        <source>Телемеханика Стоп-биты</source>
        <translation>SCADA Stop bits</translation>
    </message>
    <message>
        <source>Телемеханика Задержка ответа</source>
        <translation>SCADA Response delay</translation>
    </message>
    <message>
        <source>Единицы давления</source>
        <translation>Pressure units</translation>
    </message>
    <message>
        <source>Единицы температуры</source>
        <translation>Temperature units</translation>
    </message>
    <message>
        <source>Единицы виброускорения</source>
        <translation>Vibration units</translation>
    </message>
    <message>
        <source>Единицы расхода</source>
        <translation>Flow units</translation>
    </message>
    <message>
        <source>Повышенное напряжение Сброс уставок</source>
        <translation>Overvoltage Reset to defaults</translation>
    </message>
    <message>
        <source>Пониженное напряжение Сброс уставок</source>
        <translation>Undervoltage Reset to defaults</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Сброс уставок</source>
        <translation>Voltage unbalance Reset to defaults</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Сброс уставок</source>
        <translation>Input current unbalance Reset to defaults</translation>
    </message>
    <message>
        <source>Чередование фаз Сброс уставок</source>
        <translation>Phase rotation Reset to defaults</translation>
    </message>
    <message>
        <source>Перегруз двигателя Сброс уставок</source>
        <translation>Motor overload Reset to defaults</translation>
    </message>
    <message>
        <source>Недогруз двигателя Сброс уставок</source>
        <translation>Motor underload Reset to defaults</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Сброс уставок</source>
        <translation>Motor current unbalance Reset to defaults</translation>
    </message>
    <message>
        <source>Турбинное вращение Сброс уставок</source>
        <translation>Backspin Reset to defaults</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Сброс уставок</source>
        <translation>PM motor out of sync Reset to defaults</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Сброс уставок</source>
        <translation>Pump intake pressure Reset to defaults</translation>
    </message>
    <message>
        <source>Температура двигателя Сброс уставок</source>
        <translation>Motor temperature Reset to defaults</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Сброс уставок</source>
        <translation>Insulation resistance Reset to defaults</translation>
    </message>
    <message>
        <source>Вибрация двигателя Сброс уставок</source>
        <translation>Motor vibration Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Сброс уставок</source>
        <translation>DI 1 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Сброс уставок</source>
        <translation>DI 2 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Сброс уставок</source>
        <translation>DI 3 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Сброс уставок</source>
        <translation>DI 4 Reset to defaults</translation>
    </message>
    <message>
        <source>Недогруз двигателя Уставка АПВ</source>
        <translation>Motor underload Restart set-point</translation>
    </message>
    <message>
        <source>Недогруз двигателя АПВ по загрузке</source>
        <translation>Motor underload Restart by load</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Время удержания</source>
        <translation>Soft freq. change Hold time</translation>
    </message>
    <message>
        <source>Толчковый пуск Частота</source>
        <translation>Jog start Frequency</translation>
    </message>
    <message>
        <source>Толчковый пуск Время импульса</source>
        <translation>Jog start Pulse time</translation>
    </message>
    <message>
        <source>Толчковый пуск Время паузы</source>
        <translation>Jog start Pause time</translation>
    </message>
    <message>
        <source>Толчковый пуск Кол-во импульсов</source>
        <translation>Jog start Pulse count</translation>
    </message>
    <message>
        <source>Толчковый пуск Подъём напряжения</source>
        <translation>Jog start Voltage boost</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Частота</source>
        <translation>Swing start Frequency</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Кол-во качаний</source>
        <translation>Swing start Swings</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Амплитуда</source>
        <translation>Swing start Amplitude</translation>
    </message>
    <message>
        <source>Поддержание параметра Макс. частота</source>
        <translation>Parameter maintenance Max frequency</translation>
    </message>
    <message>
        <source>Выключение панели</source>
        <translation>Panel power-off</translation>
    </message>
    <message>
        <source>Выходной фильтр</source>
        <translation>Output filter</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Сброс уставок</source>
        <translation>VSD hardware protections Reset to defaults</translation>
    </message>
    <message>
        <source>Встряхивание Темп</source>
        <translation>Jarring Ramp</translation>
    </message>
    <message>
        <source>Перезагрузка панели</source>
        <translation>Panel reboot</translation>
    </message>
    <message>
        <source>Синхронизация параметров</source>
        <translation>Parameter resync</translation>
    </message>
    <message>
        <source>Применение настроек порта ЧРП</source>
        <translation>Apply VSD port settings</translation>
    </message>
    <message>
        <source>Сброс блокировки</source>
        <translation>Block reset</translation>
    </message>
    <message>
        <source>ЧРП Ограничение вых. тока</source>
        <translation>VSD Output current limit</translation>
    </message>
    <message>
        <source>Потеря связи с ЧРП Задержка срабатывания</source>
        <translation>VSD link loss Trip delay</translation>
    </message>
    <message>
        <source>Потеря связи с ЧРП Сброс уставок</source>
        <translation>VSD link loss Reset to defaults</translation>
    </message>
    <message>
        <source>Толчковый пуск Подъём момента</source>
        <translation>Jog start Torque boost</translation>
    </message>
    <message>
        <source>Толчковый пуск Смена направления</source>
        <translation>Jog start Direction change</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Период</source>
        <translation>Swing start Period</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Темп</source>
        <translation>Swing start Ramp</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Конечная частота</source>
        <translation>Swing start Final frequency</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Тип</source>
        <translation>DI 1 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Тип</source>
        <translation>DI 2 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Тип</source>
        <translation>DI 3 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Тип</source>
        <translation>DI 4 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Действие</source>
        <translation>DI 1 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Действие</source>
        <translation>DI 2 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Действие</source>
        <translation>DI 3 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Действие</source>
        <translation>DI 4 Action</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Параметр</source>
        <translation>AI 1 Quantity</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Параметр</source>
        <translation>AI 2 Quantity</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Параметр</source>
        <translation>AI 3 Quantity</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Параметр</source>
        <translation>AI 4 Quantity</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Тип аварии</source>
        <translation>AI 1 Alarm type</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Тип аварии</source>
        <translation>AI 2 Alarm type</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Тип аварии</source>
        <translation>AI 3 Alarm type</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Тип аварии</source>
        <translation>AI 4 Alarm type</translation>
    </message>
    <message>
        <source>ЧРП Контроль КЗ на землю</source>
        <translation>VSD Earth fault monitoring</translation>
    </message>
    <message>
        <source>Превышение числа пусков Сброс уставок</source>
        <translation>Too many starts Reset to defaults</translation>
    </message>
    <message>
        <source>Минимальный расход Задержка активации</source>
        <translation>Minimum flow Activation delay</translation>
    </message>
    <message>
        <source>Минимальный расход Задержка срабатывания</source>
        <translation>Minimum flow Trip delay</translation>
    </message>
    <message>
        <source>Минимальный расход Задержка АПВ</source>
        <translation>Minimum flow Restart delay</translation>
    </message>
    <message>
        <source>Минимальный расход Количество АПВ</source>
        <translation>Minimum flow Restart count</translation>
    </message>
    <message>
        <source>Минимальный расход Сброс АПВ</source>
        <translation>Minimum flow Restart count reset</translation>
    </message>
    <message>
        <source>Минимальный расход Уставка останова</source>
        <translation>Minimum flow Trip set-point</translation>
    </message>
    <message>
        <source>Минимальный расход Сброс уставок</source>
        <translation>Minimum flow Reset to defaults</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса</source>
        <translation>Pump discharge pressure</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Задержка активации</source>
        <translation>Pump discharge pressure Activation delay</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Задержка срабатывания</source>
        <translation>Pump discharge pressure Trip delay</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Задержка АПВ</source>
        <translation>Pump discharge pressure Restart delay</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Количество АПВ</source>
        <translation>Pump discharge pressure Restart count</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Сброс АПВ</source>
        <translation>Pump discharge pressure Restart count reset</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Уставка останова</source>
        <translation>Pump discharge pressure Trip set-point</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Уставка АПВ</source>
        <translation>Pump discharge pressure Restart set-point</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Сброс уставок</source>
        <translation>Pump discharge pressure Reset to defaults</translation>
    </message>
    <message>
        <source>Спецалгоритмы Частота пуска</source>
        <translation>Special algorithms Start frequency</translation>
    </message>
    <message>
        <source>Связь с ЧРП Таймаут ответа</source>
        <translation>VSD link Response timeout</translation>
    </message>
    <message>
        <source>Рел. вых. 1 Действие</source>
        <translation>Relay 1 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 2 Действие</source>
        <translation>Relay 2 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 3 Действие</source>
        <translation>Relay 3 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 4 Действие</source>
        <translation>Relay 4 Action</translation>
    </message>
    <message>
        <source>Предел тока двигателя Сброс уставок</source>
        <translation>Motor current limit Reset to defaults</translation>
    </message>
    <message>
        <source>Перегрев фильтра Задержка активации</source>
        <translation>Filter overheat Activation delay</translation>
    </message>
    <message>
        <source>Перегрев фильтра Задержка срабатывания</source>
        <translation>Filter overheat Trip delay</translation>
    </message>
    <message>
        <source>Перегрев фильтра Уставка останова</source>
        <translation>Filter overheat Trip set-point</translation>
    </message>
    <message>
        <source>Перегрев фильтра Сброс уставок</source>
        <translation>Filter overheat Reset to defaults</translation>
    </message>
    <message>
        <source>Спецалгоритмы Задержка останова</source>
        <translation>Special algorithms Stop delay</translation>
    </message>
    <message>
        <source>Спецалгоритмы Шаг частоты</source>
        <translation>Special algorithms Frequency step</translation>
    </message>
    <message>
        <source>Спецалгоритмы Период шага</source>
        <translation>Special algorithms Step period</translation>
    </message>
    <message>
        <source>Спецалгоритмы Уставка давления</source>
        <translation>Special algorithms Pressure set-point</translation>
    </message>
    <message>
        <source>Спецалгоритмы Гистерезис давления</source>
        <translation>Special algorithms Pressure hysteresis</translation>
    </message>
    <message>
        <source>Спецалгоритмы Уставка тока</source>
        <translation>Special algorithms Current set-point</translation>
    </message>
    <message>
        <source>Спецалгоритмы Уставка загрузки</source>
        <translation>Special algorithms Load set-point</translation>
    </message>
    <message>
        <source>Спецалгоритмы Макс. частота</source>
        <translation>Special algorithms Max frequency</translation>
    </message>
    <message>
        <source>Пропуск резонансных частот Нижняя частота</source>
        <translation>Resonance skip Lower frequency</translation>
    </message>
    <message>
        <source>Пропуск резонансных частот Верхняя частота</source>
        <translation>Resonance skip Upper frequency</translation>
    </message>
    <message>
        <source>Пропуск резонансных частот Темп</source>
        <translation>Resonance skip Ramp</translation>
    </message>
    <message>
        <source>Пуск с синхронизацией Частота</source>
        <translation>Synchronised start Frequency</translation>
    </message>
    <message>
        <source>Пуск с синхронизацией Время</source>
        <translation>Synchronised start Time</translation>
    </message>
    <message>
        <source>Спецалгоритмы Мин. частота</source>
        <translation>Special algorithms Min frequency</translation>
    </message>
    <message>
        <source>Спецалгоритмы Темп снижения F</source>
        <translation>Special algorithms F reduction ramp</translation>
    </message>
    <message>
        <source>Спецалгоритмы Задержка АПВ</source>
        <translation>Special algorithms Restart delay</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Смещение калибровки</source>
        <translation>Insulation resistance Calibration offset</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Знак смещения</source>
        <translation>Insulation resistance Offset sign</translation>
    </message>
    <message>
        <source>Подхват Частота поиска</source>
        <translation>Flying start Search freq.</translation>
    </message>
    <message>
        <source>Подхват Ток поиска</source>
        <translation>Flying start Search current</translation>
    </message>
    <message>
        <source>Подхват Время поиска</source>
        <translation>Flying start Search time</translation>
    </message>
    <message>
        <source>Подхват Напряжение</source>
        <translation>Flying start Voltage</translation>
    </message>
    <message>
        <source>Интерфейс ТМС</source>
        <translation>DHS interface</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Тип сигнала</source>
        <translation>AI 1 Signal type</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Тип сигнала</source>
        <translation>AI 2 Signal type</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Тип сигнала</source>
        <translation>AI 3 Signal type</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Тип сигнала</source>
        <translation>AI 4 Signal type</translation>
    </message>
    <message>
        <source>Прокачка газа Время паузы</source>
        <translation>Gas pumping Pause time</translation>
    </message>
    <message>
        <source>Прокачка газа Время F1</source>
        <translation>Gas pumping Time F1</translation>
    </message>
    <message>
        <source>Прокачка газа Темп</source>
        <translation>Gas pumping Ramp</translation>
    </message>
    <message>
        <source>Прокачка газа Уставка тока</source>
        <translation>Gas pumping Current set-point</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Измерение в останове</source>
        <translation>Insulation resistance Measure when stopped</translation>
    </message>
    <message>
        <source>Оптимизация напряжения По току</source>
        <translation>Voltage optimisation By current</translation>
    </message>
    <message>
        <source>Оптимизация напряжения По мощности</source>
        <translation>Voltage optimisation By power</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Направление</source>
        <translation>Voltage optimisation Direction</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Допуск по току</source>
        <translation>Voltage optimisation Current tolerance</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Допуск по мощности</source>
        <translation>Voltage optimisation Power tolerance</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Время установл.</source>
        <translation>Voltage optimisation Settling time</translation>
    </message>
    <message>
        <source>Активное сопротивление фазы</source>
        <translation>Phase active resistance</translation>
    </message>
    <message>
        <source>Команда сжатого архива</source>
        <translation>Compressed log command</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Защита по макс.</source>
        <translation>AI 1 Max protection</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Защита по макс.</source>
        <translation>AI 2 Max protection</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Защита по макс.</source>
        <translation>AI 3 Max protection</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Защита по макс.</source>
        <translation>AI 4 Max protection</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Уставка угла</source>
        <translation>PM motor out of sync Angle set-point</translation>
    </message>
    <message>
        <source>Турбинное вращение Время проверки перед пуском</source>
        <translation>Backspin Check time before start</translation>
    </message>
    <message>
        <source>Температура двигателя Выбор датчика</source>
        <translation>Motor temperature Sensor selection</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Контроль по углу</source>
        <translation>PM motor out of sync Angle detection</translation>
    </message>
    <message>
        <source>Автоадаптация Метод</source>
        <translation>Auto-adaptation Method</translation>
    </message>
    <message>
        <source>Автоадаптация Шаг R</source>
        <translation>Auto-adaptation R step</translation>
    </message>
    <message>
        <source>Спецалгоритмы Мин. P на приёме</source>
        <translation>Special algorithms Min intake P</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Тип</source>
        <translation>DI 7 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Тип</source>
        <translation>DI 8 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Тип</source>
        <translation>DI 9 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Тип</source>
        <translation>DI 10 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Действие</source>
        <translation>DI 7 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Действие</source>
        <translation>DI 8 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Действие</source>
        <translation>DI 9 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Действие</source>
        <translation>DI 10 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Функция</source>
        <translation>DI 1 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Функция</source>
        <translation>DI 2 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Функция</source>
        <translation>DI 3 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Функция</source>
        <translation>DI 4 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Функция</source>
        <translation>DI 7 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Функция</source>
        <translation>DI 8 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Функция</source>
        <translation>DI 9 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Функция</source>
        <translation>DI 10 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Задержка активации</source>
        <translation>DI 7 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Задержка срабатывания</source>
        <translation>DI 7 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Задержка АПВ</source>
        <translation>DI 7 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Количество АПВ</source>
        <translation>DI 7 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Сброс АПВ</source>
        <translation>DI 7 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Задержка активации</source>
        <translation>DI 8 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Задержка срабатывания</source>
        <translation>DI 8 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Задержка АПВ</source>
        <translation>DI 8 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Количество АПВ</source>
        <translation>DI 8 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Сброс АПВ</source>
        <translation>DI 8 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Задержка активации</source>
        <translation>DI 9 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Задержка срабатывания</source>
        <translation>DI 9 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Задержка АПВ</source>
        <translation>DI 9 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Количество АПВ</source>
        <translation>DI 9 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Сброс АПВ</source>
        <translation>DI 9 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Задержка активации</source>
        <translation>DI 10 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Задержка срабатывания</source>
        <translation>DI 10 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Задержка АПВ</source>
        <translation>DI 10 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Количество АПВ</source>
        <translation>DI 10 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Сброс АПВ</source>
        <translation>DI 10 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Сброс уставок</source>
        <translation>DI 7 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Сброс уставок</source>
        <translation>DI 8 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Сброс уставок</source>
        <translation>DI 9 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Сброс уставок</source>
        <translation>DI 10 Reset to defaults</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Защита ЧРП</source>
        <translation>PM motor out of sync By VSD</translation>
    </message>
    <message>
        <source>Запрос активации спецалгоритмов</source>
        <translation>Special algorithms activation</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Частота</source>
        <translation>High torque start Frequency</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Подъём напр.</source>
        <translation>High torque start Voltage boost</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Время подъёма</source>
        <translation>High torque start Boost time</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Темп</source>
        <translation>High torque start Ramp</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Ограничение тока</source>
        <translation>High torque start Current limit</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом</source>
        <translation>High torque start</translation>
    </message>
    <message>
        <source>Спецалгоритмы Коэф. поддерж. P</source>
        <translation>Special algorithms Pressure gain</translation>
    </message>
    <message>
        <source>ИБП Время работы</source>
        <translation>UPS Run time</translation>
    </message>
    <message>
        <source>ИБП Мин. напряжение АКБ</source>
        <translation>UPS Min battery voltage</translation>
    </message>
    <message>
        <source>ИБП Задержка отключения</source>
        <translation>UPS Shutdown delay</translation>
    </message>
    <message>
        <source>Толчковый пуск Момент</source>
        <translation>Jog start Torque</translation>
    </message>
    <message>
        <source>Спецалгоритмы Фильтр давления</source>
        <translation>Special algorithms Pressure filter</translation>
    </message>
    <message>
        <source>Автоадаптация Проверка</source>
        <translation>Auto-adaptation Check</translation>
    </message>
    <message>
        <source>Автоадаптация Нач. частота</source>
        <translation>Auto-adaptation Start freq.</translation>
    </message>
    <message>
        <source>Автоадаптация Кон. частота</source>
        <translation>Auto-adaptation End freq.</translation>
    </message>
    <message>
        <source>Автоадаптация Ток теста</source>
        <translation>Auto-adaptation Test current</translation>
    </message>
    <message>
        <source>Автоадаптация Время теста</source>
        <translation>Auto-adaptation Test time</translation>
    </message>
    <message>
        <source>Автоадаптация Предел сопротивления</source>
        <translation>Auto-adaptation Resistance limit</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Шаг частоты</source>
        <translation>Swing start Frequency step</translation>
    </message>
    <message>
        <source>Спецалгоритмы Отклонение давления</source>
        <translation>Special algorithms Pressure deviation</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Темп разгона</source>
        <translation>Swing start Ramp up</translation>
    </message>
    <message>
        <source>Пуск с раскачкой Темп торможения</source>
        <translation>Swing start Ramp down</translation>
    </message>
    <message>
        <source>Спецалгоритмы Предел загрузки</source>
        <translation>Special algorithms Load limit</translation>
    </message>
    <message>
        <source>Спецалгоритмы Предел тока</source>
        <translation>Special algorithms Current limit</translation>
    </message>
    <message>
        <source>Спецалгоритмы Гистерезис тока</source>
        <translation>Special algorithms Current hysteresis</translation>
    </message>
    <message>
        <source>Автонастройка Частота теста</source>
        <translation>Auto-tuning Test frequency</translation>
    </message>
    <message>
        <source>Автонастройка Напр. теста</source>
        <translation>Auto-tuning Test voltage</translation>
    </message>
    <message>
        <source>Автонастройка Ток теста</source>
        <translation>Auto-tuning Test current</translation>
    </message>
    <message>
        <source>Автонастройка Время теста</source>
        <translation>Auto-tuning Test time</translation>
    </message>
    <message>
        <source>Спецалгоритмы Уставка давления 2</source>
        <translation>Special algorithms Pressure set-point 2</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 1</source>
        <translation>Special algorithms Point 1</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 2</source>
        <translation>Special algorithms Point 2</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 3</source>
        <translation>Special algorithms Point 3</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 4</source>
        <translation>Special algorithms Point 4</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 5</source>
        <translation>Special algorithms Point 5</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 6</source>
        <translation>Special algorithms Point 6</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 7</source>
        <translation>Special algorithms Point 7</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 8</source>
        <translation>Special algorithms Point 8</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 9</source>
        <translation>Special algorithms Point 9</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 10</source>
        <translation>Special algorithms Point 10</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 11</source>
        <translation>Special algorithms Point 11</translation>
    </message>
    <message>
        <source>Спецалгоритмы Точка 12</source>
        <translation>Special algorithms Point 12</translation>
    </message>
    <message>
        <source>Спецалгоритмы Мин. расход</source>
        <translation>Special algorithms Min flow</translation>
    </message>
    <message>
        <source>Спецалгоритмы Макс. расход</source>
        <translation>Special algorithms Max flow</translation>
    </message>
    <message>
        <source>Автонастройка R статора</source>
        <translation>Auto-tuning Stator R</translation>
    </message>
    <message>
        <source>Автонастройка R ротора</source>
        <translation>Auto-tuning Rotor R</translation>
    </message>
    <message>
        <source>Автонастройка L намагнич.</source>
        <translation>Auto-tuning Magnetising L</translation>
    </message>
    <message>
        <source>Автонастройка L рассеяния</source>
        <translation>Auto-tuning Leakage L</translation>
    </message>
    <message>
        <source>Автонастройка Ток намагнич.</source>
        <translation>Auto-tuning Magnetising current</translation>
    </message>
    <message>
        <source>Автонастройка Т ротора</source>
        <translation>Auto-tuning Rotor time const.</translation>
    </message>
    <message>
        <source>Автонастройка Кп скорости</source>
        <translation>Auto-tuning Speed P gain</translation>
    </message>
    <message>
        <source>Автонастройка Ти скорости</source>
        <translation>Auto-tuning Speed I time</translation>
    </message>
    <message>
        <source>Автонастройка Кп тока</source>
        <translation>Auto-tuning Current P gain</translation>
    </message>
    <message>
        <source>Автоадаптация Тип</source>
        <translation>Auto-adaptation Type</translation>
    </message>
    <message>
        <source>Действие при подключении USB</source>
        <translation>Action on USB connection</translation>
    </message>
    <message>
        <source>Пуск с увел. моментом Длительность</source>
        <translation>High torque start Duration</translation>
    </message>
    <message>
        <source>Период записи в останове</source>
        <translation>Log period when stopped</translation>
    </message>
    <message>
        <source>Повышенное напряжение Разрешение АПВ</source>
        <translation>Overvoltage Restart permission</translation>
    </message>
    <message>
        <source>Пониженное напряжение Разрешение АПВ</source>
        <translation>Undervoltage Restart permission</translation>
    </message>
    <message>
        <source>Дисбаланс напряжения Разрешение АПВ</source>
        <translation>Voltage unbalance Restart permission</translation>
    </message>
    <message>
        <source>Дисбаланс входных токов Разрешение АПВ</source>
        <translation>Input current unbalance Restart permission</translation>
    </message>
    <message>
        <source>Перегруз двигателя Разрешение АПВ</source>
        <translation>Motor overload Restart permission</translation>
    </message>
    <message>
        <source>Недогруз двигателя Разрешение АПВ</source>
        <translation>Motor underload Restart permission</translation>
    </message>
    <message>
        <source>Дисбаланс токов ПЭД Разрешение АПВ</source>
        <translation>Motor current unbalance Restart permission</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД Разрешение АПВ</source>
        <translation>PM motor out of sync Restart permission</translation>
    </message>
    <message>
        <source>Температура двигателя Разрешение АПВ</source>
        <translation>Motor temperature Restart permission</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Разрешение АПВ</source>
        <translation>Pump intake pressure Restart permission</translation>
    </message>
    <message>
        <source>Давление на выкиде насоса Разрешение АПВ</source>
        <translation>Pump discharge pressure Restart permission</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Разрешение АПВ</source>
        <translation>Insulation resistance Restart permission</translation>
    </message>
    <message>
        <source>Вибрация двигателя Разрешение АПВ</source>
        <translation>Motor vibration Restart permission</translation>
    </message>
    <message>
        <source>Минимальный расход Разрешение АПВ</source>
        <translation>Minimum flow Restart permission</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Разрешение АПВ</source>
        <translation>VSD hardware protections Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Разрешение АПВ</source>
        <translation>DI 1 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Разрешение АПВ</source>
        <translation>DI 2 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Разрешение АПВ</source>
        <translation>DI 3 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Разрешение АПВ</source>
        <translation>DI 4 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Разрешение АПВ</source>
        <translation>DI 7 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Разрешение АПВ</source>
        <translation>DI 8 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Разрешение АПВ</source>
        <translation>DI 9 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Разрешение АПВ</source>
        <translation>DI 10 Restart permission</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Разрешение АПВ</source>
        <translation>AI 1 Restart permission</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Разрешение АПВ</source>
        <translation>AI 2 Restart permission</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Разрешение АПВ</source>
        <translation>AI 3 Restart permission</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Разрешение АПВ</source>
        <translation>AI 4 Restart permission</translation>
    </message>
    <message>
        <source>Предел тока двигателя Разрешение АПВ</source>
        <translation>Motor current limit Restart permission</translation>
    </message>
    <message>
        <source>Перегрев фильтра Разрешение АПВ</source>
        <translation>Filter overheat Restart permission</translation>
    </message>
    <message>
        <source>Отображение модельных значений</source>
        <translation>Model values display</translation>
    </message>
    <message>
        <source>Источник тока двигателя</source>
        <translation>Motor current source</translation>
    </message>
    <message>
        <source>Перегрев радиатора Задержка активации</source>
        <translation>Heatsink overheat Activation delay</translation>
    </message>
    <message>
        <source>Перегрев радиатора Задержка срабатывания</source>
        <translation>Heatsink overheat Trip delay</translation>
    </message>
    <message>
        <source>Перегрев радиатора Задержка АПВ</source>
        <translation>Heatsink overheat Restart delay</translation>
    </message>
    <message>
        <source>Перегрев радиатора Количество АПВ</source>
        <translation>Heatsink overheat Restart count</translation>
    </message>
    <message>
        <source>Перегрев радиатора Сброс АПВ</source>
        <translation>Heatsink overheat Restart count reset</translation>
    </message>
    <message>
        <source>Перегрев радиатора Уставка останова</source>
        <translation>Heatsink overheat Trip set-point</translation>
    </message>
    <message>
        <source>Перегрев радиатора Уставка АПВ</source>
        <translation>Heatsink overheat Restart set-point</translation>
    </message>
    <message>
        <source>Перегрев радиатора Разрешение АПВ</source>
        <translation>Heatsink overheat Restart permission</translation>
    </message>
    <message>
        <source>Перегрев радиатора Сброс уставок</source>
        <translation>Heatsink overheat Reset to defaults</translation>
    </message>
    <message>
        <source>Спецалгоритмы Время накопления</source>
        <translation>Special algorithms Accumulation time</translation>
    </message>
    <message>
        <source>Спецалгоритмы Предел роста P</source>
        <translation>Special algorithms P rise limit</translation>
    </message>
    <message>
        <source>Спецалгоритмы Предел падения P</source>
        <translation>Special algorithms P drop limit</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 1</source>
        <translation>Special algorithms Setting 1</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 2</source>
        <translation>Special algorithms Setting 2</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 3</source>
        <translation>Special algorithms Setting 3</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 4</source>
        <translation>Special algorithms Setting 4</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 5</source>
        <translation>Special algorithms Setting 5</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 6</source>
        <translation>Special algorithms Setting 6</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 7</source>
        <translation>Special algorithms Setting 7</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 8</source>
        <translation>Special algorithms Setting 8</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 9</source>
        <translation>Special algorithms Setting 9</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 10</source>
        <translation>Special algorithms Setting 10</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 11</source>
        <translation>Special algorithms Setting 11</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 12</source>
        <translation>Special algorithms Setting 12</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 13</source>
        <translation>Special algorithms Setting 13</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 14</source>
        <translation>Special algorithms Setting 14</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 15</source>
        <translation>Special algorithms Setting 15</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 16</source>
        <translation>Special algorithms Setting 16</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 1</source>
        <translation>Pump-down Setting 1</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 2</source>
        <translation>Pump-down Setting 2</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 3</source>
        <translation>Pump-down Setting 3</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 4</source>
        <translation>Pump-down Setting 4</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 5</source>
        <translation>Pump-down Setting 5</translation>
    </message>
    <message>
        <source>Прокачка РН Настройка 6</source>
        <translation>Pump-down Setting 6</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 25</source>
        <translation>Special algorithms Setting 25</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 26</source>
        <translation>Special algorithms Setting 26</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 27</source>
        <translation>Special algorithms Setting 27</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 28</source>
        <translation>Special algorithms Setting 28</translation>
    </message>
    <message>
        <source>Спецалгоритмы Настройка 29</source>
        <translation>Special algorithms Setting 29</translation>
    </message>
    <message>
        <source>Ан. вых. 1 Тип</source>
        <translation>AO 1 Type</translation>
    </message>
    <message>
        <source>Ан. вых. 2 Тип</source>
        <translation>AO 2 Type</translation>
    </message>
    <message>
        <source>Ан. вых. 3 Тип</source>
        <translation>AO 3 Type</translation>
    </message>
    <message>
        <source>Ан. вых. 4 Тип</source>
        <translation>AO 4 Type</translation>
    </message>
    <message>
        <source>Оптимизация напряжения По т-ре двигателя</source>
        <translation>Voltage optimisation By motor temp.</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Предел т-ры</source>
        <translation>Voltage optimisation Temp. limit</translation>
    </message>
    <message>
        <source>Ан. вых. 1 Источник</source>
        <translation>AO 1 Source</translation>
    </message>
    <message>
        <source>Ан. вых. 2 Источник</source>
        <translation>AO 2 Source</translation>
    </message>
    <message>
        <source>Ан. вых. 3 Источник</source>
        <translation>AO 3 Source</translation>
    </message>
    <message>
        <source>Ан. вых. 4 Источник</source>
        <translation>AO 4 Source</translation>
    </message>
    <message>
        <source>Ан. вых. 1 Шкала min</source>
        <translation>AO 1 Scale min</translation>
    </message>
    <message>
        <source>Ан. вых. 2 Шкала min</source>
        <translation>AO 2 Scale min</translation>
    </message>
    <message>
        <source>Ан. вых. 3 Шкала min</source>
        <translation>AO 3 Scale min</translation>
    </message>
    <message>
        <source>Ан. вых. 4 Шкала min</source>
        <translation>AO 4 Scale min</translation>
    </message>
    <message>
        <source>Ан. вых. 1 Шкала max</source>
        <translation>AO 1 Scale max</translation>
    </message>
    <message>
        <source>Ан. вых. 2 Шкала max</source>
        <translation>AO 2 Scale max</translation>
    </message>
    <message>
        <source>Ан. вых. 3 Шкала max</source>
        <translation>AO 3 Scale max</translation>
    </message>
    <message>
        <source>Ан. вых. 4 Шкала max</source>
        <translation>AO 4 Scale max</translation>
    </message>
    <message>
        <source>ЧРП Знак контроля т-ры</source>
        <translation>VSD Temp. control sign</translation>
    </message>
    <message>
        <source>Спецалгоритмы Задержка датчика P</source>
        <translation>Special algorithms P sensor delay</translation>
    </message>
    <message>
        <source>Единицы мощности двигателя</source>
        <translation>Motor power units</translation>
    </message>
    <message>
        <source>Единицы сечения кабеля</source>
        <translation>Cable section units</translation>
    </message>
    <message>
        <source>Недогруз двигателя АПВ по времени</source>
        <translation>Motor underload Restart by time</translation>
    </message>
    <message>
        <source>Связь с ЧРП Период опроса</source>
        <translation>VSD link Request period</translation>
    </message>
    <message>
        <source>Оптимизация напряжения Мин. частота</source>
        <translation>Voltage optimisation Min frequency</translation>
    </message>
    <message>
        <source>Меню технолога Строка 1</source>
        <translation>Technologist menu Row 1</translation>
    </message>
    <message>
        <source>Меню технолога Строка 2</source>
        <translation>Technologist menu Row 2</translation>
    </message>
    <message>
        <source>Меню технолога Строка 3</source>
        <translation>Technologist menu Row 3</translation>
    </message>
    <message>
        <source>Меню технолога Строка 4</source>
        <translation>Technologist menu Row 4</translation>
    </message>
    <message>
        <source>Меню технолога Строка 5</source>
        <translation>Technologist menu Row 5</translation>
    </message>
    <message>
        <source>Меню технолога Строка 6</source>
        <translation>Technologist menu Row 6</translation>
    </message>
    <message>
        <source>Меню технолога Строка 7</source>
        <translation>Technologist menu Row 7</translation>
    </message>
    <message>
        <source>Меню технолога Строка 8</source>
        <translation>Technologist menu Row 8</translation>
    </message>
    <message>
        <source>Меню технолога Строка 9</source>
        <translation>Technologist menu Row 9</translation>
    </message>
    <message>
        <source>Меню технолога Строка 10</source>
        <translation>Technologist menu Row 10</translation>
    </message>
    <message>
        <source>Меню технолога Строка 11</source>
        <translation>Technologist menu Row 11</translation>
    </message>
    <message>
        <source>Меню технолога Строка 12</source>
        <translation>Technologist menu Row 12</translation>
    </message>
    <message>
        <source>Меню технолога Строка 13</source>
        <translation>Technologist menu Row 13</translation>
    </message>
    <message>
        <source>Меню технолога Строка 14</source>
        <translation>Technologist menu Row 14</translation>
    </message>
    <message>
        <source>Оптимизация напряжения При пуске</source>
        <translation>Voltage optimisation At start</translation>
    </message>
    <message>
        <source>ЧРП Предел тока утечки</source>
        <translation>VSD Leakage current limit</translation>
    </message>
    <message>
        <source>ЧРП Дисбаланс ветвей</source>
        <translation>VSD Branch unbalance limit</translation>
    </message>
    <message>
        <source>Индуктивность по оси q</source>
        <translation>Q-axis inductance</translation>
    </message>
    <message>
        <source>Связь с ЧРП Адрес</source>
        <translation>VSD link Address</translation>
    </message>
    <message>
        <source>Связь с ЧРП Чётность</source>
        <translation>VSD link Parity</translation>
    </message>
    <message>
        <source>Связь с ЧРП Скорость</source>
        <translation>VSD link Baud rate</translation>
    </message>
    <message>
        <source>Связь с ЧРП Стоп-биты</source>
        <translation>VSD link Stop bits</translation>
    </message>
    <message>
        <source>Связь с ЧРП Межкадр. пауза</source>
        <translation>VSD link Inter-frame delay</translation>
    </message>
    <message>
        <source>Связь с ЧРП Кол-во повторов</source>
        <translation>VSD link Retries</translation>
    </message>
    <message>
        <source>Связь с ЧРП Канал</source>
        <translation>VSD link Channel</translation>
    </message>
    <message>
        <source>ЧРП Ёмкость звена DC</source>
        <translation>VSD DC link capacitance</translation>
    </message>
    <message>
        <source>ЧРП Макс. напряжение DC</source>
        <translation>VSD Max DC voltage</translation>
    </message>
    <message>
        <source>ЧРП Мин. напряжение DC</source>
        <translation>VSD DC undervoltage limit</translation>
    </message>
    <message>
        <source>ЧРП Тестовый режим</source>
        <translation>VSD Controller test mode</translation>
    </message>
    <message>
        <source>Прокачка газа Порог тока</source>
        <translation>Gas pumping Current threshold</translation>
    </message>
    <message>
        <source>Прокачка газа Порог загрузки</source>
        <translation>Gas pumping Load threshold</translation>
    </message>
    <message>
        <source>Прокачка газа Время обнаружения</source>
        <translation>Gas pumping Detection time</translation>
    </message>
    <message>
        <source>Прокачка газа Кол-во повторов</source>
        <translation>Gas pumping Repeat limit</translation>
    </message>
    <message>
        <source>Прокачка газа Способ обнаружения</source>
        <translation>Gas pumping Detection method</translation>
    </message>
    <message>
        <source>Прокачка газа Снижение F</source>
        <translation>Gas pumping Frequency drop</translation>
    </message>
    <message>
        <source>Прокачка газа По загрузке</source>
        <translation>Gas pumping By load</translation>
    </message>
    <message>
        <source>Прокачка газа Возврат на F1</source>
        <translation>Gas pumping Return to F1</translation>
    </message>
    <message>
        <source>Операция с ожиданием</source>
        <translation>Operation with wait</translation>
    </message>
    <message>
        <source>Рел. вых. 5 Действие</source>
        <translation>Relay 5 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 6 Действие</source>
        <translation>Relay 6 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 7 Действие</source>
        <translation>Relay 7 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 8 Действие</source>
        <translation>Relay 8 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 9 Действие</source>
        <translation>Relay 9 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 10 Действие</source>
        <translation>Relay 10 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 11 Действие</source>
        <translation>Relay 11 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 12 Действие</source>
        <translation>Relay 12 Action</translation>
    </message>
    <message>
        <source>Рел. вых. 1 Причина</source>
        <translation>Relay 1 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 2 Причина</source>
        <translation>Relay 2 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 3 Причина</source>
        <translation>Relay 3 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 4 Причина</source>
        <translation>Relay 4 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 5 Причина</source>
        <translation>Relay 5 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 6 Причина</source>
        <translation>Relay 6 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 7 Причина</source>
        <translation>Relay 7 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 8 Причина</source>
        <translation>Relay 8 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 9 Причина</source>
        <translation>Relay 9 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 10 Причина</source>
        <translation>Relay 10 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 11 Причина</source>
        <translation>Relay 11 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 12 Причина</source>
        <translation>Relay 12 Alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 1 Задержка</source>
        <translation>Relay 1 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 2 Задержка</source>
        <translation>Relay 2 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 3 Задержка</source>
        <translation>Relay 3 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 4 Задержка</source>
        <translation>Relay 4 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 5 Задержка</source>
        <translation>Relay 5 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 6 Задержка</source>
        <translation>Relay 6 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 7 Задержка</source>
        <translation>Relay 7 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 8 Задержка</source>
        <translation>Relay 8 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 9 Задержка</source>
        <translation>Relay 9 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 10 Задержка</source>
        <translation>Relay 10 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 11 Задержка</source>
        <translation>Relay 11 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 12 Задержка</source>
        <translation>Relay 12 Delay</translation>
    </message>
    <message>
        <source>Рел. вых. 1 Удержание</source>
        <translation>Relay 1 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 2 Удержание</source>
        <translation>Relay 2 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 3 Удержание</source>
        <translation>Relay 3 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 4 Удержание</source>
        <translation>Relay 4 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 5 Удержание</source>
        <translation>Relay 5 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 6 Удержание</source>
        <translation>Relay 6 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 7 Удержание</source>
        <translation>Relay 7 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 8 Удержание</source>
        <translation>Relay 8 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 9 Удержание</source>
        <translation>Relay 9 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 10 Удержание</source>
        <translation>Relay 10 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 11 Удержание</source>
        <translation>Relay 11 Hold time</translation>
    </message>
    <message>
        <source>Рел. вых. 12 Удержание</source>
        <translation>Relay 12 Hold time</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Действие</source>
        <translation>DI 13 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Тип</source>
        <translation>DI 13 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Функция</source>
        <translation>DI 13 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Сброс уставок</source>
        <translation>DI 13 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 13</source>
        <translation>DI 13</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Задержка активации</source>
        <translation>DI 13 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Задержка срабатывания</source>
        <translation>DI 13 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Задержка АПВ</source>
        <translation>DI 13 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Количество АПВ</source>
        <translation>DI 13 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Сброс АПВ</source>
        <translation>DI 13 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 13 Разрешение АПВ</source>
        <translation>DI 13 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Действие</source>
        <translation>DI 14 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Тип</source>
        <translation>DI 14 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Функция</source>
        <translation>DI 14 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Сброс уставок</source>
        <translation>DI 14 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 14</source>
        <translation>DI 14</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Задержка активации</source>
        <translation>DI 14 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Задержка срабатывания</source>
        <translation>DI 14 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Задержка АПВ</source>
        <translation>DI 14 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Количество АПВ</source>
        <translation>DI 14 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Сброс АПВ</source>
        <translation>DI 14 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 14 Разрешение АПВ</source>
        <translation>DI 14 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Действие</source>
        <translation>DI 15 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Тип</source>
        <translation>DI 15 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Функция</source>
        <translation>DI 15 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Сброс уставок</source>
        <translation>DI 15 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 15</source>
        <translation>DI 15</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Задержка активации</source>
        <translation>DI 15 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Задержка срабатывания</source>
        <translation>DI 15 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Задержка АПВ</source>
        <translation>DI 15 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Количество АПВ</source>
        <translation>DI 15 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Сброс АПВ</source>
        <translation>DI 15 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 15 Разрешение АПВ</source>
        <translation>DI 15 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Действие</source>
        <translation>DI 16 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Тип</source>
        <translation>DI 16 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Функция</source>
        <translation>DI 16 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Сброс уставок</source>
        <translation>DI 16 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 16</source>
        <translation>DI 16</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Задержка активации</source>
        <translation>DI 16 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Задержка срабатывания</source>
        <translation>DI 16 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Задержка АПВ</source>
        <translation>DI 16 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Количество АПВ</source>
        <translation>DI 16 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Сброс АПВ</source>
        <translation>DI 16 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 16 Разрешение АПВ</source>
        <translation>DI 16 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Действие</source>
        <translation>DI 17 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Тип</source>
        <translation>DI 17 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Функция</source>
        <translation>DI 17 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Сброс уставок</source>
        <translation>DI 17 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 17</source>
        <translation>DI 17</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Задержка активации</source>
        <translation>DI 17 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Задержка срабатывания</source>
        <translation>DI 17 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Задержка АПВ</source>
        <translation>DI 17 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Количество АПВ</source>
        <translation>DI 17 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Сброс АПВ</source>
        <translation>DI 17 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 17 Разрешение АПВ</source>
        <translation>DI 17 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Действие</source>
        <translation>DI 18 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Тип</source>
        <translation>DI 18 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Функция</source>
        <translation>DI 18 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Сброс уставок</source>
        <translation>DI 18 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 18</source>
        <translation>DI 18</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Задержка активации</source>
        <translation>DI 18 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Задержка срабатывания</source>
        <translation>DI 18 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Задержка АПВ</source>
        <translation>DI 18 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Количество АПВ</source>
        <translation>DI 18 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Сброс АПВ</source>
        <translation>DI 18 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 18 Разрешение АПВ</source>
        <translation>DI 18 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Действие</source>
        <translation>DI 19 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Тип</source>
        <translation>DI 19 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Функция</source>
        <translation>DI 19 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Сброс уставок</source>
        <translation>DI 19 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 19</source>
        <translation>DI 19</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Задержка активации</source>
        <translation>DI 19 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Задержка срабатывания</source>
        <translation>DI 19 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Задержка АПВ</source>
        <translation>DI 19 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Количество АПВ</source>
        <translation>DI 19 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Сброс АПВ</source>
        <translation>DI 19 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 19 Разрешение АПВ</source>
        <translation>DI 19 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Действие</source>
        <translation>DI 20 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Тип</source>
        <translation>DI 20 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Функция</source>
        <translation>DI 20 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Сброс уставок</source>
        <translation>DI 20 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 20</source>
        <translation>DI 20</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Задержка активации</source>
        <translation>DI 20 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Задержка срабатывания</source>
        <translation>DI 20 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Задержка АПВ</source>
        <translation>DI 20 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Количество АПВ</source>
        <translation>DI 20 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Сброс АПВ</source>
        <translation>DI 20 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 20 Разрешение АПВ</source>
        <translation>DI 20 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Действие</source>
        <translation>DI 21 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Тип</source>
        <translation>DI 21 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Функция</source>
        <translation>DI 21 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Сброс уставок</source>
        <translation>DI 21 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 21</source>
        <translation>DI 21</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Задержка активации</source>
        <translation>DI 21 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Задержка срабатывания</source>
        <translation>DI 21 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Задержка АПВ</source>
        <translation>DI 21 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Количество АПВ</source>
        <translation>DI 21 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Сброс АПВ</source>
        <translation>DI 21 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 21 Разрешение АПВ</source>
        <translation>DI 21 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Действие</source>
        <translation>DI 22 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Тип</source>
        <translation>DI 22 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Функция</source>
        <translation>DI 22 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Сброс уставок</source>
        <translation>DI 22 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 22</source>
        <translation>DI 22</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Задержка активации</source>
        <translation>DI 22 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Задержка срабатывания</source>
        <translation>DI 22 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Задержка АПВ</source>
        <translation>DI 22 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Количество АПВ</source>
        <translation>DI 22 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Сброс АПВ</source>
        <translation>DI 22 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 22 Разрешение АПВ</source>
        <translation>DI 22 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Действие</source>
        <translation>DI 23 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Тип</source>
        <translation>DI 23 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Функция</source>
        <translation>DI 23 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Сброс уставок</source>
        <translation>DI 23 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 23</source>
        <translation>DI 23</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Задержка активации</source>
        <translation>DI 23 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Задержка срабатывания</source>
        <translation>DI 23 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Задержка АПВ</source>
        <translation>DI 23 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Количество АПВ</source>
        <translation>DI 23 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Сброс АПВ</source>
        <translation>DI 23 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 23 Разрешение АПВ</source>
        <translation>DI 23 Restart permission</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Действие</source>
        <translation>DI 24 Action</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Тип</source>
        <translation>DI 24 Type</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Функция</source>
        <translation>DI 24 Function</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Сброс уставок</source>
        <translation>DI 24 Reset to defaults</translation>
    </message>
    <message>
        <source>Цифр. вх. 24</source>
        <translation>DI 24</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Задержка активации</source>
        <translation>DI 24 Activation delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Задержка срабатывания</source>
        <translation>DI 24 Trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Задержка АПВ</source>
        <translation>DI 24 Restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Количество АПВ</source>
        <translation>DI 24 Restart count</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Сброс АПВ</source>
        <translation>DI 24 Restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 24 Разрешение АПВ</source>
        <translation>DI 24 Restart permission</translation>
    </message>
    <message>
        <source>Спецалгоритмы Источник давления</source>
        <translation>Special algorithms Pressure source</translation>
    </message>
    <message>
        <source>Температура на приёме Задержка активации</source>
        <translation>Intake temperature Activation delay</translation>
    </message>
    <message>
        <source>Температура на приёме Задержка срабатывания</source>
        <translation>Intake temperature Trip delay</translation>
    </message>
    <message>
        <source>Температура на приёме Задержка АПВ</source>
        <translation>Intake temperature Restart delay</translation>
    </message>
    <message>
        <source>Температура на приёме Количество АПВ</source>
        <translation>Intake temperature Restart count</translation>
    </message>
    <message>
        <source>Температура на приёме Сброс АПВ</source>
        <translation>Intake temperature Restart count reset</translation>
    </message>
    <message>
        <source>Температура на приёме Уставка останова</source>
        <translation>Intake temperature Trip set-point</translation>
    </message>
    <message>
        <source>Температура на приёме Уставка АПВ</source>
        <translation>Intake temperature Restart set-point</translation>
    </message>
    <message>
        <source>Температура на приёме Разрешение АПВ</source>
        <translation>Intake temperature Restart permission</translation>
    </message>
    <message>
        <source>Температура на приёме Сброс уставок</source>
        <translation>Intake temperature Reset to defaults</translation>
    </message>
    <message>
        <source>Перегруз двигателя Уставка 2</source>
        <translation>Motor overload Set-point 2</translation>
    </message>
    <message>
        <source>Недогруз двигателя Уставка 2</source>
        <translation>Motor underload Set-point 2</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Нач. частота</source>
        <translation>Soft freq. change Start frequency</translation>
    </message>
    <message>
        <source>Плавное изм. частоты Время шага</source>
        <translation>Soft freq. change Step time</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Pmax критическое</source>
        <translation>Pump intake pressure Critical Pmax</translation>
    </message>
    <message>
        <source>Давление на приёме насоса Тип уставки</source>
        <translation>Pump intake pressure Set-point type</translation>
    </message>
    <message>
        <source>Корректировки измерений</source>
        <translation>Measurement corrections</translation>
    </message>
    <message>
        <source>ЧРП Тип измерения тока</source>
        <translation>VSD Current measurement</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Задержка активации</source>
        <translation>DHS link loss Activation delay</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Задержка срабатывания</source>
        <translation>DHS link loss Trip delay</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Задержка АПВ</source>
        <translation>DHS link loss Restart delay</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Количество АПВ</source>
        <translation>DHS link loss Restart count</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Сброс АПВ</source>
        <translation>DHS link loss Restart count reset</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Разрешение АПВ</source>
        <translation>DHS link loss Restart permission</translation>
    </message>
    <message>
        <source>Потеря связи с ТМС Сброс уставок</source>
        <translation>DHS link loss Reset to defaults</translation>
    </message>
    <message>
        <source>Ан. вх. 1 Защита по мин.</source>
        <translation>AI 1 Min protection</translation>
    </message>
    <message>
        <source>Ан. вх. 2 Защита по мин.</source>
        <translation>AI 2 Min protection</translation>
    </message>
    <message>
        <source>Ан. вх. 3 Защита по мин.</source>
        <translation>AI 3 Min protection</translation>
    </message>
    <message>
        <source>Ан. вх. 4 Защита по мин.</source>
        <translation>AI 4 Min protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 1 Имя</source>
        <translation>DI 1 Name</translation>
    </message>
    <message>
        <source>Цифр. вх. 2 Имя</source>
        <translation>DI 2 Name</translation>
    </message>
    <message>
        <source>Цифр. вх. 3 Имя</source>
        <translation>DI 3 Name</translation>
    </message>
    <message>
        <source>Цифр. вх. 4 Имя</source>
        <translation>DI 4 Name</translation>
    </message>
    <message>
        <source>Цифр. вх. 7 Имя</source>
        <translation>DI 7 Name</translation>
    </message>
    <message>
        <source>Цифр. вх. 8 Имя</source>
        <translation>DI 8 Name</translation>
    </message>
    <message>
        <source>Цифр. вх. 9 Имя</source>
        <translation>DI 9 Name</translation>
    </message>
    <message>
        <source>Цифр. вх. 10 Имя</source>
        <translation>DI 10 Name</translation>
    </message>
    <message>
        <source>Сопротивление изоляции Период измерения</source>
        <translation>Insulation resistance Measurement period</translation>
    </message>
    <message>
        <source>Запись аварийного архива</source>
        <translation>Alarm log record</translation>
    </message>
    <message>
        <source>ЧРП Компенсация мёртв. врем.</source>
        <translation>VSD Dead time compensation</translation>
    </message>
    <message>
        <source>ЧРП Частота (10028)</source>
        <translation>VSD Frequency (10028)</translation>
    </message>
    <message>
        <source>U/f точка 1 Напряжение</source>
        <translation>U/f point 1 Voltage</translation>
    </message>
    <message>
        <source>U/f точка 1 Частота</source>
        <translation>U/f point 1 Frequency</translation>
    </message>
    <message>
        <source>U/f точка 2 Напряжение</source>
        <translation>U/f point 2 Voltage</translation>
    </message>
    <message>
        <source>U/f точка 2 Частота</source>
        <translation>U/f point 2 Frequency</translation>
    </message>
    <message>
        <source>U/f точка 3 Напряжение</source>
        <translation>U/f point 3 Voltage</translation>
    </message>
    <message>
        <source>U/f точка 3 Частота</source>
        <translation>U/f point 3 Frequency</translation>
    </message>
    <message>
        <source>U/f точка 4 Напряжение</source>
        <translation>U/f point 4 Voltage</translation>
    </message>
    <message>
        <source>U/f точка 4 Частота</source>
        <translation>U/f point 4 Frequency</translation>
    </message>
    <message>
        <source>U/f точка 5 Напряжение</source>
        <translation>U/f point 5 Voltage</translation>
    </message>
    <message>
        <source>U/f точка 5 Частота</source>
        <translation>U/f point 5 Frequency</translation>
    </message>
    <message>
        <source>U/f точка 6 Напряжение</source>
        <translation>U/f point 6 Voltage</translation>
    </message>
    <message>
        <source>U/f точка 6 Частота</source>
        <translation>U/f point 6 Frequency</translation>
    </message>
    <message>
        <source>ЧРП Предел т-ры IGBT</source>
        <translation>VSD IGBT temp. limit</translation>
    </message>
    <message>
        <source>ЧРП Управление вентилятором</source>
        <translation>VSD Fan control</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10046)</source>
        <translation>VSD Parameter (10046)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10047)</source>
        <translation>VSD Parameter (10047)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10049)</source>
        <translation>VSD Parameter (10049)</translation>
    </message>
    <message>
        <source>ЧРП Обрыв входной фазы</source>
        <translation>VSD Input phase loss</translation>
    </message>
    <message>
        <source>ЧРП Темп (10057)</source>
        <translation>VSD Ramp (10057)</translation>
    </message>
    <message>
        <source>ЧРП Кривая разгона</source>
        <translation>VSD Acceleration curve</translation>
    </message>
    <message>
        <source>ЧРП Кривая торможения</source>
        <translation>VSD Deceleration curve</translation>
    </message>
    <message>
        <source>Подхват Уставка тока</source>
        <translation>Flying start Current set-point</translation>
    </message>
    <message>
        <source>Вект. Кп скорости</source>
        <translation>Vector Speed P gain</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10065)</source>
        <translation>VSD Parameter (10065)</translation>
    </message>
    <message>
        <source>Вект. Кп тока</source>
        <translation>Vector Current P gain</translation>
    </message>
    <message>
        <source>Вект. Ти тока</source>
        <translation>Vector Current I time</translation>
    </message>
    <message>
        <source>ЧРП Напряжение (10076)</source>
        <translation>VSD Voltage (10076)</translation>
    </message>
    <message>
        <source>Вект. Уставка потока</source>
        <translation>Vector Flux set-point</translation>
    </message>
    <message>
        <source>ЧРП Частота (10079)</source>
        <translation>VSD Frequency (10079)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10081)</source>
        <translation>VSD Ramp (10081)</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Время</source>
        <translation>VSD hardware protections Time</translation>
    </message>
    <message>
        <source>Вект. Пусковой ток</source>
        <translation>Vector Start current</translation>
    </message>
    <message>
        <source>Подавл. резонанса Метод</source>
        <translation>Resonance suppr. Method</translation>
    </message>
    <message>
        <source>Подавл. резонанса Усиление</source>
        <translation>Resonance suppr. Gain</translation>
    </message>
    <message>
        <source>ЧРП Частота (10092)</source>
        <translation>VSD Frequency (10092)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10093)</source>
        <translation>VSD Parameter (10093)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10097)</source>
        <translation>VSD Parameter (10097)</translation>
    </message>
    <message>
        <source>Подхват Нач. частота</source>
        <translation>Flying start Start frequency</translation>
    </message>
    <message>
        <source>ЧРП Темп (10099)</source>
        <translation>VSD Ramp (10099)</translation>
    </message>
    <message>
        <source>ЧРП Время (10103)</source>
        <translation>VSD Time (10103)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10104)</source>
        <translation>VSD Parameter (10104)</translation>
    </message>
    <message>
        <source>ЧРП Время (10107)</source>
        <translation>VSD Time (10107)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10110)</source>
        <translation>VSD Frequency (10110)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10123)</source>
        <translation>VSD Frequency (10123)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10130)</source>
        <translation>VSD Parameter (10130)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10136)</source>
        <translation>VSD Current (10136)</translation>
    </message>
    <message>
        <source>Подхват Темп</source>
        <translation>Flying start Ramp</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10143)</source>
        <translation>VSD Parameter (10143)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10144)</source>
        <translation>VSD Parameter (10144)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10145)</source>
        <translation>VSD Parameter (10145)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10146)</source>
        <translation>VSD Parameter (10146)</translation>
    </message>
    <message>
        <source>Темп торможения</source>
        <translation>Deceleration ramp</translation>
    </message>
    <message>
        <source>U/f точка 7 Напряжение</source>
        <translation>U/f point 7 Voltage</translation>
    </message>
    <message>
        <source>U/f точка 7 Частота</source>
        <translation>U/f point 7 Frequency</translation>
    </message>
    <message>
        <source>ЧРП Коэф. датчика тока A</source>
        <translation>VSD Current sensor gain A</translation>
    </message>
    <message>
        <source>ЧРП Коэф. датчика тока B</source>
        <translation>VSD Current sensor gain B</translation>
    </message>
    <message>
        <source>ЧРП Коэф. датчика тока C</source>
        <translation>VSD Current sensor gain C</translation>
    </message>
    <message>
        <source>ЧРП Коэф. датчика напр. DC</source>
        <translation>VSD DC voltage sensor gain</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10168)</source>
        <translation>VSD Parameter (10168)</translation>
    </message>
    <message>
        <source>ЧРП Мёртвое время ШИМ</source>
        <translation>VSD PWM dead time</translation>
    </message>
    <message>
        <source>ЧРП Напряжение (10173)</source>
        <translation>VSD Voltage (10173)</translation>
    </message>
    <message>
        <source>ЧРП Уровень МТЗ</source>
        <translation>VSD Overcurrent level</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10176)</source>
        <translation>VSD Parameter (10176)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10177)</source>
        <translation>VSD Parameter (10177)</translation>
    </message>
    <message>
        <source>ЧРП Ограничение тока</source>
        <translation>VSD Current limit</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Пусковое время</source>
        <translation>VSD hardware protections Start time</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10193)</source>
        <translation>VSD Parameter (10193)</translation>
    </message>
    <message>
        <source>ЧРП Время (10197)</source>
        <translation>VSD Time (10197)</translation>
    </message>
    <message>
        <source>ЧРП Предел пульсаций DC</source>
        <translation>VSD DC ripple limit</translation>
    </message>
    <message>
        <source>ЧРП Частота (10199)</source>
        <translation>VSD Frequency (10199)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10202)</source>
        <translation>VSD Ramp (10202)</translation>
    </message>
    <message>
        <source>ЧРП Время (10213)</source>
        <translation>VSD Time (10213)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10215)</source>
        <translation>VSD Ramp (10215)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10217)</source>
        <translation>VSD Parameter (10217)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10218)</source>
        <translation>VSD Current (10218)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10219)</source>
        <translation>VSD Parameter (10219)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10220)</source>
        <translation>VSD Parameter (10220)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10222)</source>
        <translation>VSD Parameter (10222)</translation>
    </message>
    <message>
        <source>ЧРП Процент (10226)</source>
        <translation>VSD Percentage (10226)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10227)</source>
        <translation>VSD Current (10227)</translation>
    </message>
    <message>
        <source>ЧРП Компенсация мёртв. врем. вкл.</source>
        <translation>VSD Dead-time comp. on</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Уставка останова</source>
        <translation>VSD hardware protections Trip set-point</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10233)</source>
        <translation>VSD Parameter (10233)</translation>
    </message>
    <message>
        <source>ЧРП Скорость вентилятора</source>
        <translation>VSD Fan speed</translation>
    </message>
    <message>
        <source>ЧРП Темп (10240)</source>
        <translation>VSD Ramp (10240)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10241)</source>
        <translation>VSD Current (10241)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10248)</source>
        <translation>VSD Frequency (10248)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10251)</source>
        <translation>VSD Parameter (10251)</translation>
    </message>
    <message>
        <source>ЧРП Время (10253)</source>
        <translation>VSD Time (10253)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10262)</source>
        <translation>VSD Frequency (10262)</translation>
    </message>
    <message>
        <source>Подхват Скорость поиска</source>
        <translation>Flying start Search rate</translation>
    </message>
    <message>
        <source>ЧРП Время (10265)</source>
        <translation>VSD Time (10265)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10272)</source>
        <translation>VSD Parameter (10272)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10281)</source>
        <translation>VSD Parameter (10281)</translation>
    </message>
    <message>
        <source>ЧРП Режим торможения</source>
        <translation>VSD Braking mode</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10308)</source>
        <translation>VSD Parameter (10308)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10323)</source>
        <translation>VSD Parameter (10323)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10329)</source>
        <translation>VSD Parameter (10329)</translation>
    </message>
    <message>
        <source>ЧРП Напряжение (10331)</source>
        <translation>VSD Voltage (10331)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10333)</source>
        <translation>VSD Parameter (10333)</translation>
    </message>
    <message>
        <source>ЧРП Время (10336)</source>
        <translation>VSD Time (10336)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10338)</source>
        <translation>VSD Parameter (10338)</translation>
    </message>
    <message>
        <source>Вект. Компенсация скольжения</source>
        <translation>Vector Slip compensation</translation>
    </message>
    <message>
        <source>Подавл. резонанса Канал 2</source>
        <translation>Resonance suppr. Channel 2</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10345)</source>
        <translation>VSD Parameter (10345)</translation>
    </message>
    <message>
        <source>U/f точка 1 Огр. тока</source>
        <translation>U/f point 1 Current limit</translation>
    </message>
    <message>
        <source>U/f точка 2 Огр. тока</source>
        <translation>U/f point 2 Current limit</translation>
    </message>
    <message>
        <source>U/f точка 3 Огр. тока</source>
        <translation>U/f point 3 Current limit</translation>
    </message>
    <message>
        <source>U/f точка 4 Огр. тока</source>
        <translation>U/f point 4 Current limit</translation>
    </message>
    <message>
        <source>U/f точка 5 Огр. тока</source>
        <translation>U/f point 5 Current limit</translation>
    </message>
    <message>
        <source>U/f точка 6 Огр. тока</source>
        <translation>U/f point 6 Current limit</translation>
    </message>
    <message>
        <source>U/f точка 7 Огр. тока</source>
        <translation>U/f point 7 Current limit</translation>
    </message>
    <message>
        <source>ЧРП Напряжение (10360)</source>
        <translation>VSD Voltage (10360)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10362)</source>
        <translation>VSD Parameter (10362)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10363)</source>
        <translation>VSD Current (10363)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10365)</source>
        <translation>VSD Parameter (10365)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10367)</source>
        <translation>VSD Frequency (10367)</translation>
    </message>
    <message>
        <source>ЧРП Время (10375)</source>
        <translation>VSD Time (10375)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10377)</source>
        <translation>VSD Parameter (10377)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10386)</source>
        <translation>VSD Parameter (10386)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10390)</source>
        <translation>VSD Parameter (10390)</translation>
    </message>
    <message>
        <source>ЧРП Время (10402)</source>
        <translation>VSD Time (10402)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10403)</source>
        <translation>VSD Parameter (10403)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10405)</source>
        <translation>VSD Parameter (10405)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10406)</source>
        <translation>VSD Ramp (10406)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10420)</source>
        <translation>VSD Frequency (10420)</translation>
    </message>
    <message>
        <source>ЧРП Процент (10429)</source>
        <translation>VSD Percentage (10429)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10440)</source>
        <translation>VSD Ramp (10440)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10451)</source>
        <translation>VSD Parameter (10451)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10452)</source>
        <translation>VSD Parameter (10452)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10453)</source>
        <translation>VSD Parameter (10453)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10454)</source>
        <translation>VSD Parameter (10454)</translation>
    </message>
    <message>
        <source>ЧРП Обрыв выходной фазы</source>
        <translation>VSD Output phase loss</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Уставка тока</source>
        <translation>VSD hardware protections Current set-point</translation>
    </message>
    <message>
        <source>ЧРП Частота (10463)</source>
        <translation>VSD Frequency (10463)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10469)</source>
        <translation>VSD Parameter (10469)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10473)</source>
        <translation>VSD Parameter (10473)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10474)</source>
        <translation>VSD Parameter (10474)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10476)</source>
        <translation>VSD Parameter (10476)</translation>
    </message>
    <message>
        <source>ЧРП Частота (10488)</source>
        <translation>VSD Frequency (10488)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10494)</source>
        <translation>VSD Parameter (10494)</translation>
    </message>
    <message>
        <source>Подхват Порог обнаружения</source>
        <translation>Flying start Detect threshold</translation>
    </message>
    <message>
        <source>ЧРП Частота (10503)</source>
        <translation>VSD Frequency (10503)</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10506)</source>
        <translation>VSD Parameter (10506)</translation>
    </message>
    <message>
        <source>ЧРП Ток (10511)</source>
        <translation>VSD Current (10511)</translation>
    </message>
    <message>
        <source>ЧРП Темп (10518)</source>
        <translation>VSD Ramp (10518)</translation>
    </message>
    <message>
        <source>Пониженное напряжение Работа при провале</source>
        <translation>Undervoltage Ride-through</translation>
    </message>
    <message>
        <source>Источник управления ЧРП</source>
        <translation>VSD control source</translation>
    </message>
    <message>
        <source>ЧРП Фильтр измерения тока</source>
        <translation>VSD Current filter</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10532)</source>
        <translation>VSD Parameter (10532)</translation>
    </message>
    <message>
        <source>ЧРП Тормозной прерыватель</source>
        <translation>VSD Braking chopper</translation>
    </message>
    <message>
        <source>ЧРП Кол-во модулей инвертора</source>
        <translation>VSD Inverter modules</translation>
    </message>
    <message>
        <source>ЧРП Параметр (10537)</source>
        <translation>VSD Parameter (10537)</translation>
    </message>
    <message>
        <source>Сброс прокси ЧРП</source>
        <translation>VSD proxy reset</translation>
    </message>
    <message>
        <source>Блокировка двери Действие</source>
        <translation>Door interlock Action</translation>
    </message>
    <message>
        <source>Автонастройка С вращением</source>
        <translation>Auto-tuning Rotating test</translation>
    </message>
    <message>
        <source>ЧРП Тип входного модуля</source>
        <translation>VSD Input module type</translation>
    </message>
    <message>
        <source>ЧРП Ток утечки на землю</source>
        <translation>VSD Earth fault current</translation>
    </message>
    <message>
        <source>ЧРП Реакция на КЗ на землю</source>
        <translation>VSD Earth fault reaction</translation>
    </message>
    <message>
        <source>Аппаратные защиты ЧРП Задержка пуска</source>
        <translation>VSD hardware protections Start delay</translation>
    </message>
    <message>
        <source>ЧРП Тип выходного модуля</source>
        <translation>VSD Output module type</translation>
    </message>
    <message>
        <source>ЧРП Темп (10549)</source>
        <translation>VSD Ramp (10549)</translation>
    </message>
    <message>
        <source>Пониженное напряжение Защита ЧРП</source>
        <translation>Undervoltage By VSD</translation>
    </message>
    <message>
        <source>ТМС Параметр (15022)</source>
        <translation>DHS Parameter (15022)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15056)</source>
        <translation>DHS Parameter (15056)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15057)</source>
        <translation>DHS Parameter (15057)</translation>
    </message>
    <message>
        <source>ТМС Время (15060)</source>
        <translation>DHS Time (15060)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15062)</source>
        <translation>DHS Parameter (15062)</translation>
    </message>
    <message>
        <source>ТМС Давление (15072)</source>
        <translation>DHS Pressure (15072)</translation>
    </message>
    <message>
        <source>ТМС Температура (15084)</source>
        <translation>DHS Temperature (15084)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15098)</source>
        <translation>DHS Parameter (15098)</translation>
    </message>
    <message>
        <source>ТМС Температура (15104)</source>
        <translation>DHS Temperature (15104)</translation>
    </message>
    <message>
        <source>ТМС Параметр (15107)</source>
        <translation>DHS Parameter (15107)</translation>
    </message>
    <message>
        <source>ТМС Время (15111)</source>
        <translation>DHS Time (15111)</translation>
    </message>
    <message>
        <source>ТМС Время (15129)</source>
        <translation>DHS Time (15129)</translation>
    </message>
    <message>
        <source>СЭ Параметр (20003)</source>
        <translation>Meter Parameter (20003)</translation>
    </message>
    <message>
        <source>СЭ Параметр (20045)</source>
        <translation>Meter Parameter (20045)</translation>
    </message>
    <message>
        <source>Цифровой вход 8</source>
        <translation>Digital input 8</translation>
    </message>
    <message>
        <source>Цифровой вход 1</source>
        <translation>Digital input 1</translation>
    </message>
    <message>
        <source>Цифровой вход 2</source>
        <translation>Digital input 2</translation>
    </message>
    <message>
        <source>Цифровой вход 3</source>
        <translation>Digital input 3</translation>
    </message>
    <message>
        <source>Цифровой вход 4</source>
        <translation>Digital input 4</translation>
    </message>
    <message>
        <source>Нет питания сети</source>
        <translation>No mains power</translation>
    </message>
    <message>
        <source>Цифровой вход 7</source>
        <translation>Digital input 7</translation>
    </message>
    <message>
        <source>Цифровой вход 9</source>
        <translation>Digital input 9</translation>
    </message>
    <message>
        <source>Цифровой вход 10</source>
        <translation>Digital input 10</translation>
    </message>
    <message>
        <source>Перегруз двигателя (защита ЧРП)</source>
        <translation>Motor overload (VSD protection)</translation>
    </message>
    <message>
        <source>Пониженное напряжение (защита ЧРП)</source>
        <translation>Undervoltage (VSD protection)</translation>
    </message>
    <message>
        <source>Предел тока двигателя (защита ЧРП)</source>
        <translation>Motor current limit (VSD protection)</translation>
    </message>
    <message>
        <source>Повышенное напряжение (защита ЧРП)</source>
        <translation>Overvoltage (VSD protection)</translation>
    </message>
    <message>
        <source>Низкое напряжение шины (защита ЧРП)</source>
        <translation>Low DC bus voltage (VSD protection)</translation>
    </message>
    <message>
        <source>Цифровой вход 13</source>
        <translation>Digital input 13</translation>
    </message>
    <message>
        <source>Цифровой вход 14</source>
        <translation>Digital input 14</translation>
    </message>
    <message>
        <source>Цифровой вход 15</source>
        <translation>Digital input 15</translation>
    </message>
    <message>
        <source>Цифровой вход 16</source>
        <translation>Digital input 16</translation>
    </message>
    <message>
        <source>Цифровой вход 17</source>
        <translation>Digital input 17</translation>
    </message>
    <message>
        <source>Цифровой вход 18</source>
        <translation>Digital input 18</translation>
    </message>
    <message>
        <source>Цифровой вход 19</source>
        <translation>Digital input 19</translation>
    </message>
    <message>
        <source>Цифровой вход 20</source>
        <translation>Digital input 20</translation>
    </message>
    <message>
        <source>Цифровой вход 21</source>
        <translation>Digital input 21</translation>
    </message>
    <message>
        <source>Цифровой вход 22</source>
        <translation>Digital input 22</translation>
    </message>
    <message>
        <source>Цифровой вход 23</source>
        <translation>Digital input 23</translation>
    </message>
    <message>
        <source>Цифровой вход 24</source>
        <translation>Digital input 24</translation>
    </message>
    <message>
        <source>Рассинхронизация ПВЭД (защита ЧРП)</source>
        <translation>PM motor out of sync (VSD protection)</translation>
    </message>
    <message>
        <source>Включение питания</source>
        <translation>Power on</translation>
    </message>
    <message>
        <source>Обновление ПО</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Турбинное вращение. Начало</source>
        <translation>Backspin. Start</translation>
    </message>
    <message>
        <source>Турбинное вращение. Окончание</source>
        <translation>Backspin. End</translation>
    </message>
    <message>
        <source>Восстановление связи с ЧРП</source>
        <translation>VSD link restored</translation>
    </message>
    <message>
        <source>Восстановление связи с ТМС</source>
        <translation>DHS link restored</translation>
    </message>
    <message>
        <source>Потеря связи со счётчиком</source>
        <translation>Energy meter link lost</translation>
    </message>
    <message>
        <source>Восстановление связи со счётчиком</source>
        <translation>Energy meter link restored</translation>
    </message>
    <message>
        <source>Отключение ТМС</source>
        <translation>DHS disconnected</translation>
    </message>
    <message>
        <source>Отключение ЧРП</source>
        <translation>VSD disconnected</translation>
    </message>
    <message>
        <source>Отключение СЭ</source>
        <translation>Energy meter disconnected</translation>
    </message>
    <message>
        <source>Установка даты и времени</source>
        <translation>Date and time set</translation>
    </message>
    <message>
        <source>Удаление архивов</source>
        <translation>Logs deleted</translation>
    </message>
    <message>
        <source>Удаление служебных архивов</source>
        <translation>Service logs deleted</translation>
    </message>
    <message>
        <source>Режим работы: Ручной</source>
        <translation>Operating mode: Manual</translation>
    </message>
    <message>
        <source>Режим работы: Автоматический</source>
        <translation>Operating mode: Automatic</translation>
    </message>
    <message>
        <source>Режим работы: По программе</source>
        <translation>Operating mode: Programmed</translation>
    </message>
    <message>
        <source>Сброс блокировки оператором</source>
        <translation>Block reset by operator</translation>
    </message>
    <message>
        <source>Автоадаптация к ТМПН векторного управления. Ошибка</source>
        <translation>Vector control transformer auto-adaptation. Error</translation>
    </message>
    <message>
        <source>Автоадаптация. Начало</source>
        <translation>Auto-adaptation. Start</translation>
    </message>
    <message>
        <source>Раскачка. Начало</source>
        <translation>Rocking start. Start</translation>
    </message>
    <message>
        <source>Раскачка. Завершение</source>
        <translation>Rocking start. Done</translation>
    </message>
    <message>
        <source>Толчковый. Начало</source>
        <translation>Jogging. Start</translation>
    </message>
    <message>
        <source>Толчковый. Завершение</source>
        <translation>Jogging. Done</translation>
    </message>
    <message>
        <source>Толчковый. Прервано</source>
        <translation>Jogging. Aborted</translation>
    </message>
    <message>
        <source>Подхват. Начало</source>
        <translation>Flying start. Start</translation>
    </message>
    <message>
        <source>Подхват. Завершение</source>
        <translation>Flying start. Done</translation>
    </message>
    <message>
        <source>Подхват. Ошибка</source>
        <translation>Flying start. Error</translation>
    </message>
    <message>
        <source>Пропуск F. Начало</source>
        <translation>Frequency skip. Start</translation>
    </message>
    <message>
        <source>Пропуск F. Завершение</source>
        <translation>Frequency skip. Done</translation>
    </message>
    <message>
        <source>Синхронизация. Начало</source>
        <translation>Synchronisation. Start</translation>
    </message>
    <message>
        <source>Синхронизация. Завершение</source>
        <translation>Synchronisation. Done</translation>
    </message>
    <message>
        <source>Синхронизация. Ошибка</source>
        <translation>Synchronisation. Error</translation>
    </message>
    <message>
        <source>Прямой пуск. Начало</source>
        <translation>Direct start. Start</translation>
    </message>
    <message>
        <source>Прямой пуск. Завершение</source>
        <translation>Direct start. Done</translation>
    </message>
    <message>
        <source>Толчковый. Ошибка</source>
        <translation>Jogging. Error</translation>
    </message>
    <message>
        <source>Раскачка. Ошибка</source>
        <translation>Rocking start. Error</translation>
    </message>
    <message>
        <source>Раскачка. Прервано</source>
        <translation>Rocking start. Aborted</translation>
    </message>
    <message>
        <source>Пркч. Начало</source>
        <translation>Resonance skip. Start</translation>
    </message>
    <message>
        <source>Пркч. Завершение</source>
        <translation>Resonance skip. Done</translation>
    </message>
    <message>
        <source>Пркч. Прервано</source>
        <translation>Resonance skip. Aborted</translation>
    </message>
    <message>
        <source>Пуск с увеличенным моментом. Начало</source>
        <translation>High-torque start. Start</translation>
    </message>
    <message>
        <source>Пуск с увеличенным моментом. Завершение</source>
        <translation>High-torque start. Done</translation>
    </message>
    <message>
        <source>Пуск с увеличенным моментом. Ошибка</source>
        <translation>High-torque start. Error</translation>
    </message>
    <message>
        <source>Отказ датчиков ТМС</source>
        <translation>DHS sensors failure</translation>
    </message>
    <message>
        <source>Датчик давления на приёме насоса исправен</source>
        <translation>Pump intake pressure sensor OK</translation>
    </message>
    <message>
        <source>Датчик температуры на приёме исправен</source>
        <translation>Intake temperature sensor OK</translation>
    </message>
    <message>
        <source>Датчик температуры обмотки исправен</source>
        <translation>Winding temperature sensor OK</translation>
    </message>
    <message>
        <source>Датчик температуры масла исправен</source>
        <translation>Oil temperature sensor OK</translation>
    </message>
    <message>
        <source>Датчик вибрации по оси X исправен</source>
        <translation>Vibration X sensor OK</translation>
    </message>
    <message>
        <source>Датчик вибрации по оси Y исправен</source>
        <translation>Vibration Y sensor OK</translation>
    </message>
    <message>
        <source>Датчик вибрации по оси Z исправен</source>
        <translation>Vibration Z sensor OK</translation>
    </message>
    <message>
        <source>Датчик давления на выкиде исправен</source>
        <translation>Discharge pressure sensor OK</translation>
    </message>
    <message>
        <source>Отказ датчика тока утечки</source>
        <translation>Leakage current sensor failure</translation>
    </message>
    <message>
        <source>Датчик тока утечки исправен</source>
        <translation>Leakage current sensor OK</translation>
    </message>
    <message>
        <source>Датчик температуры на выкиде исправен</source>
        <translation>Discharge temperature sensor OK</translation>
    </message>
    <message>
        <source>Датчик расхода исправен</source>
        <translation>Flow sensor OK</translation>
    </message>
    <message>
        <source>Отказ датчика сопротивления изоляции</source>
        <translation>Insulation sensor failure</translation>
    </message>
    <message>
        <source>Датчик сопротивления изоляции исправен</source>
        <translation>Insulation sensor OK</translation>
    </message>
    <message>
        <source>Подключение внешнего носителя</source>
        <translation>External medium connected</translation>
    </message>
    <message>
        <source>Отключение внешнего носителя</source>
        <translation>External medium removed</translation>
    </message>
    <message>
        <source>Сохранение уставок на носитель</source>
        <translation>Settings saved to medium</translation>
    </message>
    <message>
        <source>Загрузка уставок с носителя</source>
        <translation>Settings loaded from medium</translation>
    </message>
    <message>
        <source>Сброс уставок к заводским</source>
        <translation>Factory settings restored</translation>
    </message>
    <message>
        <source>Подтверждение параметров в мастере настроек</source>
        <translation>Settings confirmed in wizard</translation>
    </message>
    <message>
        <source>Сброс подтверждения параметров</source>
        <translation>Settings confirmation withdrawn</translation>
    </message>
    <message>
        <source>Открытие двери</source>
        <translation>Door opened</translation>
    </message>
    <message>
        <source>Закрытие двери</source>
        <translation>Door closed</translation>
    </message>
    <message>
        <source>Вход с паролем</source>
        <translation>Password login</translation>
    </message>
    <message>
        <source>Неверный пароль</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Смена пароля</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <source>Сброс пароля</source>
        <translation>Password reset</translation>
    </message>
    <message>
        <source>Блокировка ввода пароля</source>
        <translation>Password entry locked</translation>
    </message>
    <message>
        <source>Работа от ИБП</source>
        <translation>Running on UPS</translation>
    </message>
    <message>
        <source>Восстановление питания от сети</source>
        <translation>Mains power restored</translation>
    </message>
    <message>
        <source>Разряд ИБП</source>
        <translation>UPS discharged</translation>
    </message>
    <message>
        <source>Останов по программе</source>
        <translation>Programmed stop</translation>
    </message>
    <message>
        <source>Пуск по программе</source>
        <translation>Programmed start</translation>
    </message>
    <message>
        <source>Останов двигателя</source>
        <translation>Motor stop</translation>
    </message>
    <message>
        <source>Периодический режим. Пуск</source>
        <translation>Periodic mode. Start</translation>
    </message>
    <message>
        <source>Периодический режим. Останов</source>
        <translation>Periodic mode. Stop</translation>
    </message>
    <message>
        <source>Чередование частот. Начало</source>
        <translation>Frequency alternation. Start</translation>
    </message>
    <message>
        <source>Чередование частот. Завершение</source>
        <translation>Frequency alternation. Done</translation>
    </message>
    <message>
        <source>Поддержание параметра. Начало</source>
        <translation>Parameter maintenance. Start</translation>
    </message>
    <message>
        <source>Поддержание параметра. Завершение</source>
        <translation>Parameter maintenance. Done</translation>
    </message>
    <message>
        <source>Откачка газа. Начало</source>
        <translation>Gas pumping. Start</translation>
    </message>
    <message>
        <source>Откачка газа. Завершение</source>
        <translation>Gas pumping. Done</translation>
    </message>
    <message>
        <source>Оптимизация напряжения. Начало</source>
        <translation>Voltage optimisation. Start</translation>
    </message>
    <message>
        <source>Оптимизация напряжения. Завершение</source>
        <translation>Voltage optimisation. Done</translation>
    </message>
    <message>
        <source>Автонастройка. Начало</source>
        <translation>Auto-tuning. Start</translation>
    </message>
    <message>
        <source>Автонастройка. Завершение</source>
        <translation>Auto-tuning. Done</translation>
    </message>
    <message>
        <source>Спецалгоритмы. Начало</source>
        <translation>Special algorithms. Start</translation>
    </message>
    <message>
        <source>Спецалгоритмы. Завершение</source>
        <translation>Special algorithms. Done</translation>
    </message>
    <message>
        <source>Zazuvivi. Завершено</source>
        <translation>Zazuvivi. Done</translation>
    </message>
    <message>
        <source>Команда пуск двигателя</source>
        <translation>Motor start command</translation>
    </message>
    <message>
        <source>Обновление ПО ЧРП</source>
        <translation>VSD software update</translation>
    </message>
    <message>
        <source>Ручная запись аварийного архива</source>
        <translation>Manual alarm log record</translation>
    </message>
    <message>
        <source>Отказ датчика давления на приёме насоса</source>
        <translation>Pump intake pressure sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика температуры на приёме</source>
        <translation>Intake temperature sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика температуры обмотки</source>
        <translation>Winding temperature sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика температуры масла</source>
        <translation>Oil temperature sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика вибрации по оси X</source>
        <translation>Vibration X sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика вибрации по оси Y</source>
        <translation>Vibration Y sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика вибрации по оси Z</source>
        <translation>Vibration Z sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика давления на выкиде</source>
        <translation>Discharge pressure sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика температуры на выкиде</source>
        <translation>Discharge temperature sensor failure</translation>
    </message>
    <message>
        <source>Отказ датчика расхода</source>
        <translation>Flow sensor failure</translation>
    </message>
    <message>
        <source>Для перемещения используйте стрелки</source>
        <translation>To move use arrows</translation>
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
        <translation>Fld</translation>
    </message>
    <message>
        <source>куст</source>
        <translation>pad</translation>
    </message>
    <message>
        <source>скв</source>
        <translation>well</translation>
    </message>
    <message>
        <source>Введите пароль</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source> для запуска СУ</source>
        <translation> to start the station</translation>
    </message>
    <message>
        <source>ПУСК ЗАПРЕЩЕН</source>
        <translation>START DENIED</translation>
    </message>
    <message>
        <source>Необходимо подтвердить параметры в мастере настроек</source>
        <translation>You must confirm settings in Setup Wizard</translation>
    </message>
    <message>
        <source>Кнопка</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>заблокирована!</source>
        <translation>is locked!</translation>
    </message>
    <message>
        <source>ОТКЛОНЕНИЕ ОТ РАБОЧИХ ПАРАМЕТРОВ</source>
        <translation>DEVIATION FROM OPERATING PARAMETERS</translation>
    </message>
    <message>
        <source>Обновление ПО завершено!</source>
        <translation>Software update completed!</translation>
    </message>
    <message>
        <source>Внимание!
</source>
        <translation>Attention!
</translation>
    </message>
    <message>
        <source>Необходимо провести автоадаптацию</source>
        <translation>Auto-adaptation must be performed</translation>
    </message>
    <message>
        <source>Останов</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>В работе</source>
        <translation>In work</translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation>Analog outputs</translation>
    </message>
    <message>
        <source>Текущие параметры</source>
        <translation>Current parameters</translation>
    </message>
    <message>
        <source>Оборудование</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Релейные выходы</source>
        <translation>Relay outputs</translation>
    </message>
    <message>
        <source>Меню</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Защиты</source>
        <translation>Protections</translation>
    </message>
    <message>
        <source>Технологические настройки</source>
        <translation>Process settings</translation>
    </message>
    <message>
        <source>Записная книжка</source>
        <translation>Notebook</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Режимы</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Защиты по аналоговым входам</source>
        <translation>Analog input protections</translation>
    </message>
    <message>
        <source>Защиты по цифровым входам</source>
        <translation>Digital input protections</translation>
    </message>
    <message>
        <source>Защиты по ТМС</source>
        <translation>DHS protections</translation>
    </message>
    <message>
        <source>Защиты по сети</source>
        <translation>Supply protections</translation>
    </message>
    <message>
        <source>Защиты двигателя</source>
        <translation>Motor protections</translation>
    </message>
    <message>
        <source>Защиты прочие</source>
        <translation>Other protections</translation>
    </message>
    <message>
        <source>Для изменения остановите двигатель!</source>
        <translation>To change, stop motor!</translation>
    </message>
    <message>
        <source>Ожидание применения...</source>
        <translation>Waiting for application...</translation>
    </message>
    <message>
        <source>Недостаточный уровень доступа!</source>
        <translation>Insufficient level of access!</translation>
    </message>
    <message>
        <source>Неверный пароль!
Повторите попытку</source>
        <translation>Incorrect password!
Try again</translation>
    </message>
    <message>
        <source>Неверный пароль!
Повторите попытку через</source>
        <translation>Incorrect password!
Please try again in</translation>
    </message>
    <message>
        <source>%1 [%2 ... %3]</source>
        <translation>%1 [%2 ... %3]</translation>
    </message>
    <message>
        <source>Диапазон допустимых значений</source>
        <translation>Range of valid values</translation>
    </message>
    <message>
        <source>Снять блокировку</source>
        <translation>Reset block</translation>
    </message>
    <message>
        <source> для снятия блокировки</source>
        <translation> to reset the block</translation>
    </message>
    <message>
        <source>Перед изменением даты и времени
Рекомендуем удалить архивы
Удалить архивы сейчас?</source>
        <translation>Before changing the date and time
we recommend deleting the logs
Delete the logs now?</translation>
    </message>
    <message>
        <source>Копирование архивов:</source>
        <translation>Copying logs:</translation>
    </message>
    <message>
        <source>Копирование архивов завершено!</source>
        <translation>Log copying completed!</translation>
    </message>
    <message>
        <source>Обновление ПО ЧРП:</source>
        <translation>VSD software update:</translation>
    </message>
    <message>
        <source>Обновление ЧРП завершено!</source>
        <translation>VSD update completed!</translation>
    </message>
    <message>
        <source>Обновление ПО:</source>
        <translation>Software update:</translation>
    </message>
    <message>
        <source>АКТИВАЦИИ СПЕЦАЛГОРИТМОВ:</source>
        <translation>SPECIAL ALGORITHM ACTIVATIONS:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>прошло</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>Ожидание АПВ</source>
        <translation>Waiting for restart</translation>
    </message>
    <message>
        <source>ЗАПРЕЩЕНО</source>
        <translation>DENIED</translation>
    </message>
    <message>
        <source>Запрещ. параметр:</source>
        <translation>Denying parameter:</translation>
    </message>
    <message>
        <source>Работа по программе. Режим:</source>
        <translation>Program operation. Mode:</translation>
    </message>
    <message>
        <source>ПЕРИОДИЧЕСКИЙ</source>
        <translation>PERIODIC</translation>
    </message>
    <message>
        <source>текущее состояние:</source>
        <translation>current state:</translation>
    </message>
    <message>
        <source>ПАУЗА</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>ГАРАНТИРОВАННЫЙ ПУСК</source>
        <translation>GUARANTEED START</translation>
    </message>
    <message>
        <source>Прошло:</source>
        <translation>Passed:</translation>
    </message>
    <message>
        <source>Осталось:</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source>Количество АПВ:</source>
        <translation>Restart count:</translation>
    </message>
    <message>
        <source>Подключен USB накопитель</source>
        <translation>USB drive connected</translation>
    </message>
    <message>
        <source>Копировать архив</source>
        <translation>Copy logs</translation>
    </message>
    <message>
        <source>Обновить ПО</source>
        <translation>Update software</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Пароли</source>
        <translation>Passwords</translation>
    </message>
    <message>
        <source>Технолог</source>
        <translation>Technologist</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Супер</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Журнал событий</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Архивы</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Записать аварийный лог</source>
        <translation>Write the alarm log</translation>
    </message>
    <message>
        <source>Будет перезаписан самый старый аварийных архив. Продолжить?</source>
        <translation>The oldest alarm archive will be overwritten. Continue?</translation>
    </message>
    <message>
        <source>Нет датчика</source>
        <translation>No sensor</translation>
    </message>
    <message>
        <source>Отказ датчика</source>
        <translation>Sensor failure</translation>
    </message>
    <message>
        <source>Текущие параметры ТМС</source>
        <translation>DHS values</translation>
    </message>
    <message>
        <source>Разомкнут</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Замкнут</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Ан. вых. %1</source>
        <translation>AO %1</translation>
    </message>
    <message>
        <source>Цифр. вх. %1</source>
        <translation>DI %1</translation>
    </message>
    <message>
        <source>Закрыта</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Открыта</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Текущие параметры входов</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>Ан. вх. %1</source>
        <translation>AI %1</translation>
    </message>
    <message>
        <source>Ручной</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Модель: момент ПЭД</source>
        <translation>Model: motor torque</translation>
    </message>
    <message>
        <source>Угол нагрузки ПВЭД</source>
        <translation>PM motor load angle</translation>
    </message>
    <message>
        <source>Модель двигателя</source>
        <translation>Motor model</translation>
    </message>
    <message>
        <source>Напряжение AB</source>
        <translation>Voltage AB</translation>
    </message>
    <message>
        <source>Текущие параметры двигателя</source>
        <translation>Motor values</translation>
    </message>
    <message>
        <source>Текущие параметры выхода</source>
        <translation>Output values</translation>
    </message>
    <message>
        <source>Модель: коэф. мощности ТМПН</source>
        <translation>Model: transformer power factor</translation>
    </message>
    <message>
        <source>Модель выхода и ТМПН</source>
        <translation>Output and transformer model</translation>
    </message>
    <message>
        <source>Напряжение фазы A</source>
        <translation>Phase voltage A</translation>
    </message>
    <message>
        <source>Текущие параметры сети</source>
        <translation>Supply values</translation>
    </message>
    <message>
        <source>Текущие параметры ЧРП</source>
        <translation>Drive values</translation>
    </message>
    <message>
        <source>До останова:</source>
        <translation>To stop:</translation>
    </message>
    <message>
        <source>До перехода на F2:</source>
        <translation>Time to switch to F2:</translation>
    </message>
    <message>
        <source>До перехода на F1:</source>
        <translation>Time to switch to F1:</translation>
    </message>
    <message>
        <source>До</source>
        <translation>Time to</translation>
    </message>
    <message>
        <source>гарант.</source>
        <translation>guaranteed</translation>
    </message>
    <message>
        <source>пуска:</source>
        <translation>start:</translation>
    </message>
    <message>
        <source>Запуск:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Периодический</source>
        <translation>Periodic</translation>
    </message>
    <message>
        <source>Гарант. пуск</source>
        <translation>Guar. start</translation>
    </message>
    <message>
        <source>Черед. F.</source>
        <translation>Alt. F.</translation>
    </message>
    <message>
        <source>ВНР</source>
        <translation>Ramp-up</translation>
    </message>
    <message>
        <source>Поддерж.</source>
        <translation>Maint.</translation>
    </message>
    <message>
        <source>Опт.U</source>
        <translation>Opt.U</translation>
    </message>
    <message>
        <source>Токоогр.</source>
        <translation>Curr. lim.</translation>
    </message>
    <message>
        <source>Пркч</source>
        <translation>Gas purge</translation>
    </message>
    <message>
        <source>Пркч РН</source>
        <translation>Reg. purge</translation>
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
        <translation>(F)</translation>
    </message>
    <message>
        <source>Давления</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Темпер.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Следов.</source>
        <translation>Track.</translation>
    </message>
    <message>
        <source>Технологические режимы</source>
        <translation>Process modes</translation>
    </message>
    <message>
        <source>Удалить все архивы?</source>
        <translation>Delete all logs?</translation>
    </message>
    <message>
        <source>Удаление архивов завершено!</source>
        <translation>Log deletion completed!</translation>
    </message>
    <message>
        <source>Значение вне диапазона</source>
        <translation>Value out of range</translation>
    </message>
    <message>
        <source>Нет связи с контроллером</source>
        <translation>No link to the controller</translation>
    </message>
    <message>
        <source>Команда ОСТАНОВ будет отправлена при восстановлении связи</source>
        <translation>The STOP command will be sent when the link returns</translation>
    </message>
    <message>
        <source>Загрузка...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Сбросить уставки по умолчанию</source>
        <translation>Reset set-points to default</translation>
    </message>
    <message>
        <source>Мин. расход: кол-во АПВ</source>
        <translation>Min flow: restart limit</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: задерж. актив.</source>
        <translation>Input current unbalance: activation delay</translation>
    </message>
    <message>
        <source>Дисб. вх. токов: задерж. срабат.</source>
        <translation>Input current unbalance: trip delay</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: разреш. АПВ</source>
        <translation>Motor current unbalance: restart enable</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: кол-во АПВ</source>
        <translation>Motor current unbalance: restart limit</translation>
    </message>
    <message>
        <source>Дисб. токов ПЭД: сброс сч. АПВ</source>
        <translation>Motor current unbalance: restart count reset</translation>
    </message>
    <message>
        <source>Дисб. напр.: кол-во АПВ</source>
        <translation>Voltage unbalance: restart limit</translation>
    </message>
    <message>
        <source>Дисб. напр.: сброс сч. АПВ</source>
        <translation>Voltage unbalance: restart count reset</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: по углу</source>
        <translation>PMM out of sync: by angle</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: задержка АПВ</source>
        <translation>PMM out of sync: restart delay</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: кол-во АПВ</source>
        <translation>PMM out of sync: restart limit</translation>
    </message>
    <message>
        <source>Рассинхр. ПВЭД: сброс сч. АПВ</source>
        <translation>PMM out of sync: restart count reset</translation>
    </message>
    <message>
        <source>Перегруз (ЗП)</source>
        <translation>Overload protection</translation>
    </message>
    <message>
        <source>Перегруз: уставка</source>
        <translation>Overload: set-point</translation>
    </message>
    <message>
        <source>Перегруз: задержка АПВ</source>
        <translation>Overload: restart delay</translation>
    </message>
    <message>
        <source>Повыш. напр.: разреш. АПВ</source>
        <translation>Overvoltage: restart enable</translation>
    </message>
    <message>
        <source>Давление на приеме насоса</source>
        <translation>Pump intake pressure</translation>
    </message>
    <message>
        <source>P на приёме: задерж. срабат.</source>
        <translation>Intake pressure: trip delay</translation>
    </message>
    <message>
        <source>P на приёме: задержка АПВ</source>
        <translation>Intake pressure: restart delay</translation>
    </message>
    <message>
        <source>P на приёме: кол-во АПВ</source>
        <translation>Intake pressure: restart limit</translation>
    </message>
    <message>
        <source>P на приёме: сброс сч. АПВ</source>
        <translation>Intake pressure: restart count reset</translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation>Analog input</translation>
    </message>
    <message>
        <source>Т-ра двиг.: задерж. срабат.</source>
        <translation>Motor temperature: trip delay</translation>
    </message>
    <message>
        <source>Т-ра двиг.: задержка АПВ</source>
        <translation>Motor temperature: restart delay</translation>
    </message>
    <message>
        <source>Т-ра двиг.: кол-во АПВ</source>
        <translation>Motor temperature: restart limit</translation>
    </message>
    <message>
        <source>Т-ра двиг.: сброс сч. АПВ</source>
        <translation>Motor temperature: restart count reset</translation>
    </message>
    <message>
        <source>Недогруз: разреш. АПВ</source>
        <translation>Underload: restart enable</translation>
    </message>
    <message>
        <source>Недогруз: уставка</source>
        <translation>Underload: set-point</translation>
    </message>
    <message>
        <source>Недогруз: расчётная загрузка</source>
        <translation>Underload: calculated load</translation>
    </message>
    <message>
        <source>Недогруз: сброс сч. АПВ</source>
        <translation>Underload: restart count reset</translation>
    </message>
    <message>
        <source>Пониж. напр.: разреш. АПВ</source>
        <translation>Undervoltage: restart enable</translation>
    </message>
    <message>
        <source>Вибрация: задерж. срабат.</source>
        <translation>Vibration: trip delay</translation>
    </message>
    <message>
        <source>Вибрация: задержка АПВ</source>
        <translation>Vibration: restart delay</translation>
    </message>
    <message>
        <source>Вибрация: кол-во АПВ</source>
        <translation>Vibration: restart limit</translation>
    </message>
    <message>
        <source>Вибрация: сброс сч. АПВ</source>
        <translation>Vibration: restart count reset</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: задерж. актив.</source>
        <translation>VSD HW prot.: activation delay</translation>
    </message>
    <message>
        <source>Аппар. защ. ЧРП: задерж. срабат.</source>
        <translation>VSD HW prot.: trip delay</translation>
    </message>
    <message>
        <source>Уставка останова</source>
        <translation>Stop set-point</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Пусковое время</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Защита от открытия двери</source>
        <translation>Door opening protection</translation>
    </message>
    <message>
        <source>Защита от перегрева фильтра</source>
        <translation>Filter overheat protection</translation>
    </message>
    <message>
        <source>Перегр. фильтра: разреш. АПВ</source>
        <translation>Filter overheat: restart enable</translation>
    </message>
    <message>
        <source>Защита от превышения числа пусков</source>
        <translation>Too many starts protection</translation>
    </message>
    <message>
        <source>R изоляции до коррекции</source>
        <translation>Insulation R before correction</translation>
    </message>
    <message>
        <source>Защита открытия двери станции</source>
        <translation>Station door opening protection</translation>
    </message>
    <message>
        <source>Защита от потери связи с ЧРП</source>
        <translation>VSD link loss protection</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Тип входа</source>
        <translation>Input type</translation>
    </message>
    <message>
        <source>Текущее значение</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Единицы измерения</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Режим min</source>
        <translation>Min mode</translation>
    </message>
    <message>
        <source>Разрешение АПВ</source>
        <translation>Restart allowed</translation>
    </message>
    <message>
        <source>Режим max</source>
        <translation>Max mode</translation>
    </message>
    <message>
        <source>Уставка min</source>
        <translation>Min set-point</translation>
    </message>
    <message>
        <source>Задержка активации</source>
        <translation>Activation delay</translation>
    </message>
    <message>
        <source>Задержка срабатывания</source>
        <translation>Trip delay</translation>
    </message>
    <message>
        <source>Задержка АПВ</source>
        <translation>Restart delay</translation>
    </message>
    <message>
        <source>Сброс счётчика АПВ</source>
        <translation>Restart counter reset</translation>
    </message>
    <message>
        <source>Цифровой вход</source>
        <translation>Digital input</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Функция</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Чередование частот</source>
        <translation>Frequency alternation</translation>
    </message>
    <message>
        <source>Черед. частот: частота F1</source>
        <translation>Freq. alternation: freq. F1</translation>
    </message>
    <message>
        <source>Черед. частот: время F2</source>
        <translation>Freq. alternation: time F2</translation>
    </message>
    <message>
        <source>Черед. частот: задержка</source>
        <translation>Freq. alternation: delay</translation>
    </message>
    <message>
        <source>Для включения режима остановите двигатель!</source>
        <translation>To turn on mode, stop engine!</translation>
    </message>
    <message>
        <source>Конфигурации</source>
        <translation>Configurations</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию на USB носитель</source>
        <translation>Save configuration to USB drive</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию с USB носителя</source>
        <translation>Load configuration from USB drive</translation>
    </message>
    <message>
        <source>Сбросить все уставки по умолчанию</source>
        <translation>Reset all set-points to default</translation>
    </message>
    <message>
        <source>Сохранить конфигурацию на USB накопитель?</source>
        <translation>Save configuration to USB drive?</translation>
    </message>
    <message>
        <source>Сохранение конфигурации на USB накопитель...</source>
        <translation>Saving configuration to USB drive...</translation>
    </message>
    <message>
        <source>Для загрузки конфигурации остановите двигатель!</source>
        <translation>To load configuration, stop motor!</translation>
    </message>
    <message>
        <source>Загрузить конфигурацию с USB накопителя?</source>
        <translation>Load configuration from USB drive?</translation>
    </message>
    <message>
        <source>Загрузка конфигурации с USB накопителя...</source>
        <translation>Loading configuration from USB drive...</translation>
    </message>
    <message>
        <source>Сбросить значения всех уставок по умолчанию?</source>
        <translation>Reset all set-points to default?</translation>
    </message>
    <message>
        <source>Ожидание</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Частота F1</source>
        <translation>Frequency F1</translation>
    </message>
    <message>
        <source>Частота F2</source>
        <translation>Frequency F2</translation>
    </message>
    <message>
        <source>Загрузка уставок из профиля</source>
        <comment>screen title</comment>
        <translation>Load settings from profile</translation>
    </message>
    <message>
        <source>Профили для загрузки отсутствуют!
Необходимо сохранить хотя бы один профиль</source>
        <translation>No profiles to load!
Save at least one profile first</translation>
    </message>
    <message>
        <source>Для загрузки уставок остановите двигатель!</source>
        <translation>To load set-points, stop motor!</translation>
    </message>
    <message>
        <source>Загрузить уставки из профиля %1?</source>
        <translation>Load set-points from profile %1?</translation>
    </message>
    <message>
        <source>Загрузка уставок из профиля %1...</source>
        <translation>Loading set-points from profile %1...</translation>
    </message>
    <message>
        <source>Настроить</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>Периодика</source>
        <translation>Periodic mode</translation>
    </message>
    <message>
        <source>Программное изменение частоты (ВНР)</source>
        <translation>Programmed frequency ramp-up</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Понижение U</source>
        <translation>U decrease</translation>
    </message>
    <message>
        <source>Повышение U</source>
        <translation>U increase</translation>
    </message>
    <message>
        <source>1 цикл</source>
        <translation>1 cycle</translation>
    </message>
    <message>
        <source>Опт. напр.: шаг</source>
        <translation>Volt. optimisation: step</translation>
    </message>
    <message>
        <source>Опт. напр.: мин. частота</source>
        <translation>Volt. optimisation: min freq.</translation>
    </message>
    <message>
        <source>Периодика: время работы</source>
        <translation>Periodic: run time</translation>
    </message>
    <message>
        <source>Периодика: до пуска</source>
        <translation>Periodic: time to start</translation>
    </message>
    <message>
        <source>Прокачка газа: обнаружение</source>
        <translation>Gas pumping: detection</translation>
    </message>
    <message>
        <source>Прокачка газа: частота F2</source>
        <translation>Gas pumping: frequency F2</translation>
    </message>
    <message>
        <source>Прокачка газа: время обнаруж.</source>
        <translation>Gas pumping: detection time</translation>
    </message>
    <message>
        <source>Автоадаптация: R ТМПН</source>
        <translation>Auto-adaptation: transf. R</translation>
    </message>
    <message>
        <source>Автоадаптация: предел R</source>
        <translation>Auto-adaptation: R limit</translation>
    </message>
    <message>
        <source>Для включения режима выберите</source>
        <translation>To turn on mode, select</translation>
    </message>
    <message>
        <source>Векторное управление</source>
        <translation>Vector control</translation>
    </message>
    <message>
        <source>С увеличенным моментом</source>
        <translation>High torque</translation>
    </message>
    <message>
        <source>Увел. момент: предел тока</source>
        <translation>High torque: current limit</translation>
    </message>
    <message>
        <source>С раскачкой</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Пуск с увеличенным моментом</source>
        <translation>High torque start</translation>
    </message>
    <message>
        <source>Режимы пуска</source>
        <translation>Start modes</translation>
    </message>
    <message>
        <source>Спецалгоритмы Zazuvivi</source>
        <translation>Zazuvivi special algorithms</translation>
    </message>
    <message>
        <source>Режим &quot;мягкого&quot; пуска</source>
        <translation>Soft start mode</translation>
    </message>
    <message>
        <source>Подхват: напряжение поиска</source>
        <translation>Flying start: search voltage</translation>
    </message>
    <message>
        <source>Толчковый: подъём момента</source>
        <translation>Jog: torque boost</translation>
    </message>
    <message>
        <source>Спецалг.: настройка 28</source>
        <translation>Spec. alg.: setting 28</translation>
    </message>
    <message>
        <source>Спецалг.: мин. расход</source>
        <translation>Spec. alg.: min flow</translation>
    </message>
    <message>
        <source>Спецалг.: макс. частота</source>
        <translation>Spec. alg.: max frequency</translation>
    </message>
    <message>
        <source>Спецалг.: точка 3</source>
        <translation>Spec. alg.: point 3</translation>
    </message>
    <message>
        <source>Спецалг.: период проверки</source>
        <translation>Spec. alg.: check period</translation>
    </message>
    <message>
        <source>Резонанс: темп</source>
        <translation>Resonance: ramp</translation>
    </message>
    <message>
        <source>Сохранение уставок в профиль</source>
        <comment>screen title</comment>
        <translation>Save settings to profile</translation>
    </message>
    <message>
        <source>Сохранить уставки в профиль %1?</source>
        <translation>Save set-points to profile %1?</translation>
    </message>
    <message>
        <source>Сохранение уставок в профиль %1...</source>
        <translation>Saving set-points to profile %1...</translation>
    </message>
    <message>
        <source>Мастер настроек</source>
        <translation>Setup Wizard</translation>
    </message>
    <message>
        <source>ВНР: кон. частота</source>
        <translation>Ramp-up: final frequency</translation>
    </message>
    <message>
        <source>ВНР: время удержания</source>
        <translation>Ramp-up: hold time</translation>
    </message>
    <message>
        <source>Ан. вх. 1: задерж. срабат.</source>
        <translation>AI 1: trip delay</translation>
    </message>
    <message>
        <source>Ан. вх. 1: задержка АПВ</source>
        <translation>AI 1: restart delay</translation>
    </message>
    <message>
        <source>Ан. вх. 1: кол-во АПВ</source>
        <translation>AI 1: restart limit</translation>
    </message>
    <message>
        <source>Ан. вх. 1: сброс сч. АПВ</source>
        <translation>AI 1: restart count reset</translation>
    </message>
    <message>
        <source>Ан. вх. 2: задерж. срабат.</source>
        <translation>AI 2: trip delay</translation>
    </message>
    <message>
        <source>Ан. вх. 2: задержка АПВ</source>
        <translation>AI 2: restart delay</translation>
    </message>
    <message>
        <source>Ан. вх. 2: кол-во АПВ</source>
        <translation>AI 2: restart limit</translation>
    </message>
    <message>
        <source>Ан. вх. 2: сброс сч. АПВ</source>
        <translation>AI 2: restart count reset</translation>
    </message>
    <message>
        <source>Ан. вх. 3: задерж. срабат.</source>
        <translation>AI 3: trip delay</translation>
    </message>
    <message>
        <source>Ан. вх. 3: задержка АПВ</source>
        <translation>AI 3: restart delay</translation>
    </message>
    <message>
        <source>Ан. вх. 3: кол-во АПВ</source>
        <translation>AI 3: restart limit</translation>
    </message>
    <message>
        <source>Ан. вх. 3: сброс сч. АПВ</source>
        <translation>AI 3: restart count reset</translation>
    </message>
    <message>
        <source>Ан. вх. 4: задерж. срабат.</source>
        <translation>AI 4: trip delay</translation>
    </message>
    <message>
        <source>Ан. вх. 4: задержка АПВ</source>
        <translation>AI 4: restart delay</translation>
    </message>
    <message>
        <source>Ан. вх. 4: кол-во АПВ</source>
        <translation>AI 4: restart limit</translation>
    </message>
    <message>
        <source>Ан. вх. 4: сброс сч. АПВ</source>
        <translation>AI 4: restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: задерж. срабат.</source>
        <translation>DI 1: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: задержка АПВ</source>
        <translation>DI 1: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: кол-во АПВ</source>
        <translation>DI 1: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: сброс сч. АПВ</source>
        <translation>DI 1: restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: задерж. срабат.</source>
        <translation>DI 2: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: задержка АПВ</source>
        <translation>DI 2: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: кол-во АПВ</source>
        <translation>DI 2: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: сброс сч. АПВ</source>
        <translation>DI 2: restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: задерж. срабат.</source>
        <translation>DI 3: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: задержка АПВ</source>
        <translation>DI 3: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: кол-во АПВ</source>
        <translation>DI 3: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 3: сброс сч. АПВ</source>
        <translation>DI 3: restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: задерж. срабат.</source>
        <translation>DI 4: trip delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: задержка АПВ</source>
        <translation>DI 4: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: кол-во АПВ</source>
        <translation>DI 4: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: сброс сч. АПВ</source>
        <translation>DI 4: restart count reset</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: тип</source>
        <translation>DI 1: type</translation>
    </message>
    <message>
        <source>Цифр. вх. 1: действие</source>
        <translation>DI 1: action</translation>
    </message>
    <message>
        <source>Цифр. вх. 2: действие</source>
        <translation>DI 2: action</translation>
    </message>
    <message>
        <source>Ан. вх. 4: тип сигнала</source>
        <translation>AI 4: signal type</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: действие</source>
        <translation>DI 7: action</translation>
    </message>
    <message>
        <source>Защита по цифр. вх. 7</source>
        <translation>DI 7 protection</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: задержка АПВ</source>
        <translation>DI 7: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 7: кол-во АПВ</source>
        <translation>DI 7: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: задержка АПВ</source>
        <translation>DI 8: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 8: кол-во АПВ</source>
        <translation>DI 8: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: задержка АПВ</source>
        <translation>DI 9: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 9: кол-во АПВ</source>
        <translation>DI 9: restart limit</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: задержка АПВ</source>
        <translation>DI 10: restart delay</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: кол-во АПВ</source>
        <translation>DI 10: restart limit</translation>
    </message>
    <message>
        <source>Ан. вых. 4: значение</source>
        <translation>AO 4: value</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: состояние</source>
        <translation>DI 15: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: состояние</source>
        <translation>DI 20: state</translation>
    </message>
    <message>
        <source>Цифр. вх. 13: функция</source>
        <translation>DI 13: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 14: функция</source>
        <translation>DI 14: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 15: функция</source>
        <translation>DI 15: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 16: функция</source>
        <translation>DI 16: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 17: функция</source>
        <translation>DI 17: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 18: функция</source>
        <translation>DI 18: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 19: функция</source>
        <translation>DI 19: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 20: функция</source>
        <translation>DI 20: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 21: функция</source>
        <translation>DI 21: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 22: функция</source>
        <translation>DI 22: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 23: функция</source>
        <translation>DI 23: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 24: функция</source>
        <translation>DI 24: function</translation>
    </message>
    <message>
        <source>Цифр. вх. 4: имя</source>
        <translation>DI 4: name</translation>
    </message>
    <message>
        <source>Цифр. вх. 10: имя</source>
        <translation>DI 10: name</translation>
    </message>
    <message>
        <source>Удаление архивов:</source>
        <translation>Deleting logs:</translation>
    </message>
    <message>
        <source>Удаление служебных архивов:</source>
        <translation>Deleting service logs:</translation>
    </message>
    <message>
        <source>Сбросить уставки по умолчанию?</source>
        <translation>Reset set-points to default?</translation>
    </message>
    <message>
        <source>Значение 0 не подтверждает параметр.
Введите действительное значение</source>
        <translation>A value of 0 does not confirm the parameter.
Enter the actual value</translation>
    </message>
    <message>
        <source>Связь с ТМС: запросы</source>
        <translation>DHS link: requests</translation>
    </message>
    <message>
        <source>Связь с ТМС: ошибки CRC</source>
        <translation>DHS link: CRC errors</translation>
    </message>
    <message>
        <source>Связь с ТМС: исключения</source>
        <translation>DHS link: exceptions</translation>
    </message>
    <message>
        <source>Вибрация Z</source>
        <translation>Vibration Z</translation>
    </message>
    <message>
        <source>Найдены файлы конфигурации ТМСН и ТМСП</source>
        <translation>Configuration files found for the surface and downhole units</translation>
    </message>
    <message>
        <source>Найден файл конфигурации ТМСН</source>
        <translation>Configuration file found for the surface unit</translation>
    </message>
    <message>
        <source>Найден файл конфигурации ТМСП</source>
        <translation>Configuration file found for the downhole unit</translation>
    </message>
    <message>
        <source>Файлы конфигурации не найдены</source>
        <translation>No configuration files found</translation>
    </message>
    <message>
        <source>Конфигурация ТМС</source>
        <translation>DHS configuration</translation>
    </message>
    <message>
        <source>Найти файлы конфигурации на USB носителе</source>
        <translation>Find configuration files on USB drive</translation>
    </message>
    <message>
        <source>Параметры связи ТМС</source>
        <translation>DHS link parameters</translation>
    </message>
    <message>
        <source>Сбросить счётчики качества связи?</source>
        <translation>Reset the link quality counters?</translation>
    </message>
    <message>
        <source>Сбросить счётчики</source>
        <translation>Reset counters</translation>
    </message>
    <message>
        <source>Параметры ТМС</source>
        <translation>DHS parameters</translation>
    </message>
    <message>
        <source>Сбросить PICv2?</source>
        <translation>Reset PICv2?</translation>
    </message>
    <message>
        <source>Двигатель</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Насос</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Габарит</source>
        <translation>Frame size</translation>
    </message>
    <message>
        <source>Обороты</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Не выбрано</source>
        <translation>Not selected</translation>
    </message>
    <message>
        <source>Мастер выбора двигателя</source>
        <translation>Motor selection wizard</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Нет данных</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Нет двигателя с заданными параметрами</source>
        <translation>No motor matches the chosen parameters</translation>
    </message>
    <message>
        <source>Заданным параметрам соответствует несколько двигателей</source>
        <translation>Several motors match the chosen parameters</translation>
    </message>
    <message>
        <source>Для применения параметров остановите двигатель!</source>
        <translation>Stop the motor to apply the parameters!</translation>
    </message>
    <message>
        <source>Запись параметров двигателя...</source>
        <translation>Writing motor parameters...</translation>
    </message>
    <message>
        <source>не более %1 %2</source>
        <translation>at most %1 %2</translation>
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
        <translation>No step-up transformer</translation>
    </message>
    <message>
        <source>Масляный</source>
        <translation>Oil-filled</translation>
    </message>
    <message>
        <source>Сухой</source>
        <translation>Dry-type</translation>
    </message>
    <message>
        <source>Вручную</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Рекомендуемая</source>
        <translation>Recommended</translation>
    </message>
    <message>
        <source>Через ТТ</source>
        <translation>Via CT</translation>
    </message>
    <message>
        <source>Нет связи</source>
        <translation>No link</translation>
    </message>
    <message>
        <source>Есть связь</source>
        <translation>Linked</translation>
    </message>
    <message>
        <source>Параметры связи счётчика электроэнергии</source>
        <translation>Energy meter link</translation>
    </message>
    <message>
        <source>Счётчик электроэнергии</source>
        <translation>Energy meter</translation>
    </message>
    <message>
        <source>Адрес счётчика</source>
        <translation>Meter address</translation>
    </message>
    <message>
        <source>Общее время работы</source>
        <translation>Total run time</translation>
    </message>
    <message>
        <source>Количество пусков</source>
        <translation>Number of starts</translation>
    </message>
    <message>
        <source>Время работы после сброса</source>
        <translation>Run time since reset</translation>
    </message>
    <message>
        <source>Время до пуска</source>
        <translation>Time to start</translation>
    </message>
    <message>
        <source>Время последнего пуска</source>
        <translation>Last start time</translation>
    </message>
    <message>
        <source>Версия ПО контроллера</source>
        <translation>Controller software version</translation>
    </message>
    <message>
        <source>Дата сборки ПО контроллера</source>
        <translation>Controller software build date</translation>
    </message>
    <message>
        <source>Скорость обмена</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Энергия после сброса</source>
        <translation>Energy since reset</translation>
    </message>
    <message>
        <source>Ан. вых. 2: тип</source>
        <translation>AO 2: type</translation>
    </message>
    <message>
        <source>Ан. вых. 3: значение</source>
        <translation>AO 3: value</translation>
    </message>
    <message>
        <source>Ан. вых. 2: шкала max</source>
        <translation>AO 2: scale max</translation>
    </message>
    <message>
        <source>Ан. вых. 3: шкала max</source>
        <translation>AO 3: scale max</translation>
    </message>
    <message>
        <source>Связь с ЧРП: стоп-биты</source>
        <translation>Drive link: stop bits</translation>
    </message>
    <message>
        <source>ЧРП: макс. напряжение DC</source>
        <translation>Drive: max DC voltage</translation>
    </message>
    <message>
        <source>Рел. вых. 3: причина</source>
        <translation>Relay 3: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 12: причина</source>
        <translation>Relay 12: alarm reason</translation>
    </message>
    <message>
        <source>Рел. вых. 8: задержка</source>
        <translation>Relay 8: delay</translation>
    </message>
    <message>
        <source>Рел. вых. 1: удержание</source>
        <translation>Relay 1: hold time</translation>
    </message>
    <message>
        <source>Ток вх. фильтра</source>
        <translation>Input filter current</translation>
    </message>
    <message>
        <source>Источник управления</source>
        <translation>Control source</translation>
    </message>
    <message>
        <source>ЧРП: тип входного модуля</source>
        <translation>Drive: input module type</translation>
    </message>
    <message>
        <source>Энергия за месяц</source>
        <translation>Energy this month</translation>
    </message>
    <message>
        <source>Любая</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Не синхр.</source>
        <translation>Not synced</translation>
    </message>
    <message>
        <source>Норма</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Режим ВД</source>
        <translation>PM motor mode</translation>
    </message>
    <message>
        <source>Fбаз</source>
        <translation>Fbase</translation>
    </message>
    <message>
        <source>Синхр. выкл</source>
        <translation>Sync off</translation>
    </message>
    <message>
        <source>Вращение</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Черед. фаз</source>
        <translation>Phase order</translation>
    </message>
    <message>
        <source>Uстаб</source>
        <translation>Ustab</translation>
    </message>
    <message>
        <source>ЧРП не готов</source>
        <translation>Drive not ready</translation>
    </message>
    <message>
        <source>Uбаз</source>
        <translation>Ubase</translation>
    </message>
    <message>
        <source>Гармонические</source>
        <translation>Harmonic</translation>
    </message>
    <message>
        <source>Действующее</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Базовая</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Прочая</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Момент</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>S-образная</source>
        <translation>S-curve</translation>
    </message>
    <message>
        <source>Постоянным током</source>
        <translation>DC injection</translation>
    </message>
    <message>
        <source>Тормозным резистором</source>
        <translation>Braking resistor</translation>
    </message>
    <message>
        <source>Пульт ЧРП</source>
        <translation>Drive keypad</translation>
    </message>
    <message>
        <source>Аналоговый выход</source>
        <translation>Analog output</translation>
    </message>
    <message>
        <source>Синхронизировать с сетью?</source>
        <translation>Synchronise with the mains?</translation>
    </message>
    <message>
        <source>Перейти с режима на режим?</source>
        <translation>Transfer between modes?</translation>
    </message>
    <message>
        <source>Корректировка тока на входе</source>
        <translation>Input current correction</translation>
    </message>
    <message>
        <source>Корректировка напряжения на входе</source>
        <translation>Input voltage correction</translation>
    </message>
    <message>
        <source>Корректировка тока на выходе</source>
        <translation>Output current correction</translation>
    </message>
    <message>
        <source>Корректировка напряжения на выходе</source>
        <translation>Output voltage correction</translation>
    </message>
    <message>
        <source>Корректировка тока трансформатора</source>
        <translation>Transformer current correction</translation>
    </message>
    <message>
        <source>Корректировка напряжения трансформатора</source>
        <translation>Transformer voltage correction</translation>
    </message>
    <message>
        <source>Корректировка тока двигателя</source>
        <translation>Motor current correction</translation>
    </message>
    <message>
        <source>Корректировка напряжения двигателя</source>
        <translation>Motor voltage correction</translation>
    </message>
    <message>
        <source>Корректировка аналоговых входов</source>
        <translation>Analog input correction</translation>
    </message>
    <message>
        <source>Счётчики</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>Сбросить все счётчики?</source>
        <translation>Reset all counters?</translation>
    </message>
    <message>
        <source>Потребление активной электоэнергии</source>
        <translation>Active energy consumption</translation>
    </message>
    <message>
        <source>Сбросить потребленую активную электоэнергию?</source>
        <translation>Reset consumed active energy?</translation>
    </message>
    <message>
        <source>Сброс потреблёной активной электоэнергии</source>
        <translation>Reset consumed active energy</translation>
    </message>
    <message>
        <source>Фильтры</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Защита по перегреву фильтра отключена</source>
        <translation>Filter overheat protection is off</translation>
    </message>
    <message>
        <source>Скважина</source>
        <translation>Well</translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Настройка меню технолога</source>
        <translation>Technologist menu set-up</translation>
    </message>
    <message>
        <source>Не показывать</source>
        <translation>Do not show</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Станция управления</source>
        <translation>Control station</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Телемеханика</source>
        <translation>Telemechanics</translation>
    </message>
    <message>
        <source>ИБП</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Релейный выход</source>
        <translation>Relay output</translation>
    </message>
    <message>
        <source>Перезагрузить ПО?</source>
        <translation>Restart software?</translation>
    </message>
    <message>
        <source>Применить настройки порта</source>
        <translation>Apply port settings</translation>
    </message>
    <message>
        <source>Настройки ЧРП</source>
        <translation>Drive settings</translation>
    </message>
    <message>
        <source>Настройка U/f</source>
        <translation>U/f set-up</translation>
    </message>
    <message>
        <source> управление</source>
        <translation> control</translation>
    </message>
    <message>
        <source>Сервисное меню ЧРП</source>
        <translation>Drive service menu</translation>
    </message>
    <message>
        <source>Параметры связи с ЧРП</source>
        <translation>Drive link parameters</translation>
    </message>
    <message>
        <source>Обновить ПО ЧРП</source>
        <translation>Update drive software</translation>
    </message>
    <message>
        <source>Дополнительные параметры</source>
        <translation>Additional parameters</translation>
    </message>
    <message>
        <source>Аппаратура ЧРП</source>
        <translation>Drive hardware</translation>
    </message>
    <message>
        <source>Сбросить прокси</source>
        <translation>Reset proxy</translation>
    </message>
    <message>
        <source>Тестовый режим контроллера ПЧ</source>
        <translation>Drive controller test mode</translation>
    </message>
    <message>
        <source>Ток утечки инвертора</source>
        <translation>Inverter leakage current</translation>
    </message>
    <message>
        <source>Защита параллельных ветвей инвертора</source>
        <translation>Inverter parallel branch protection</translation>
    </message>
    <message>
        <source>Индикация параметров</source>
        <translation>Parameter display</translation>
    </message>
    <message>
        <source>Индикация температур</source>
        <translation>Temperature display</translation>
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
        <translation>Status words</translation>
    </message>
    <message>
        <source>Контроль температуры</source>
        <translation>Temperature control</translation>
    </message>
    <message>
        <source>Сбросить значения уставок по умолчанию?</source>
        <translation>Reset set-points to their defaults?</translation>
    </message>
    <message>
        <source>Связь с ЧРП: тайм-аут ответа</source>
        <translation>Drive link: response timeout</translation>
    </message>
    <message>
        <source>Меню технолога: строка 5</source>
        <translation>Technologist menu: row 5</translation>
    </message>
    <message>
        <source>Меню технолога: строка 13</source>
        <translation>Technologist menu: row 13</translation>
    </message>
    <message>
        <source>Компенсация мёртвого времени</source>
        <translation>Dead time compensation</translation>
    </message>
    <message>
        <source>Использовать имена</source>
        <translation>Use the names</translation>
    </message>
</context>
</TS>
