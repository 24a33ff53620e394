-- Builds the shipped parameter database from the reviewed CSV sources.
-- Run from this folder: sqlite3 -batch -bail OUT.sqlite ".read build.sql"

PRAGMA page_size = 4096;

CREATE TABLE parameters (
    id        INTEGER PRIMARY KEY,
    access    INTEGER NOT NULL,
    operation INTEGER NOT NULL,
    physic    INTEGER NOT NULL,
    unitOut   INTEGER NOT NULL,
    mask      TEXT    NOT NULL,
    discret   INTEGER NOT NULL
);

CREATE TABLE motors_etalon (
    id             INTEGER PRIMARY KEY,
    name           TEXT,
    size           INTEGER,
    power          REAL,
    voltage        REAL,
    current        REAL,
    cos_phi        REAL,
    rpm            REAL,
    freq           REAL,
    poles          REAL,
    indunstance    REAL,
    active_resist  REAL,
    emf            REAL,
    f_run          REAL,
    base_frequency REAL,
    coef_norm_uf   REAL,
    low_lim_speed  REAL
);

-- The parameter source carries a reviewers' "role" column that the
-- application does not read; it stays behind in the staging table.
CREATE TEMP TABLE parameters_source (
    id TEXT, access TEXT, operation TEXT, physic TEXT, unitOut TEXT,
    mask TEXT, discret TEXT, role TEXT
);
.import --csv --skip 1 parameters.csv parameters_source
INSERT INTO parameters
SELECT CAST(id AS INTEGER), CAST(access AS INTEGER), CAST(operation AS INTEGER),
       CAST(physic AS INTEGER), CAST(unitOut AS INTEGER), mask, CAST(discret AS INTEGER)
FROM parameters_source ORDER BY CAST(id AS INTEGER);

.import --csv --skip 1 motors_etalon.csv motors_etalon

VACUUM;
