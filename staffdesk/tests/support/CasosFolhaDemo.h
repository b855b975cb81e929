#pragma once
// The main job end to end, run unchanged on Firebird and on PostgreSQL: the
// demo data set in a fresh database, the monthly payroll of June 2025
// calculated through the host's calculation screen as a clerk's menu action
// runs it, and every contract's recorded INSS, IRRF, FGTS and net pay
// compared with values worked out by hand from the official tables.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/ui/Aviso.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "platform/testmain/DemoModelo.h"

namespace teste_demo {

namespace fs = std::filesystem;

// What each demo contract must record for June 2025 (period 2), worked out
// by hand. Tables: INSS 2025 bands up to 1,518.00 at 7.5 %, 2,793.88 at 9 %,
// 4,190.83 at 12 %, 8,157.41 at 14 %, each band's value kept whole and their
// sum rounded once to cents (full bands: 113.85, 1,275.88 x 9 % = 114.8292,
// 1,396.95 x 12 % = 167.634, 3,966.58 x 14 % = 555.3212; ceiling 951.6344 ->
// 951.63, as published with the table). IRRF from 05/2025: base = gross - the greater of
// (INSS + 189.59 per dependant) and the simplified discount 607.20; up to
// 2,428.80 exempt; 7.5 % - 182.16; 15 % - 394.16; 22.5 % - 675.49;
// 27.5 % - 908.73; rounded to cents. FGTS 8 % (apprentice 2 %). Net pay =
// earnings - discounts (absence, INSS, IRRF). Monthly salaries by a month
// of 30 days and 220 hours (hour value = salary / 220).
//
// 1/1 4,850.00: INSS 113.85 + 114.8292 + 167.634 + (4,850.00 - 4,190.83 =
//     659.17) x 14 % = 92.2838: 488.597 -> 488.60; IRRF (4,850.00 - 607.20 =
//     4,242.80) x 22.5 % = 954.63 - 675.49 = 279.14; FGTS 388.00;
//     net 4,850.00 - 488.60 - 279.14 = 4,082.26.
// 1/2 3,900.00, two dependants: INSS 228.6792 + 1,106.12 x 12 % = 132.7344:
//     361.4136 -> 361.41; deductions 361.41 + 379.18 = 740.59 > 607.20;
//     IRRF 3,159.41 x 15 % = 473.9115 - 394.16 = 79.7515 -> 79.75;
//     FGTS 312.00; net 3,900.00 - 361.41 - 79.75 = 3,458.84.
// 1/3 hourly 15.50, paid the hours of June's schedule (8 h Monday to
//     Friday, 4 h on Saturday, 44 h a week): 20 weekdays (21 less the
//     holiday of 19/06) x 8 h = 160 h and 4 Saturdays x 4 h = 16 h: 176 h =
//     2,728.00, and the weekly rest of 5 Sundays and the holiday at 44 / 6 =
//     7 h 20 = 44 h = 682.00: 220 h, 3,410.00; INSS 228.6792 + 616.12 x
//     12 % = 73.9344: 302.6136 -> 302.61; IRRF (3,410.00 - 607.20 = 2,802.80)
//     x 7.5 % = 210.21 - 182.16 = 28.05; FGTS 272.80; net 3,410.00 - 302.61 -
//     28.05 = 3,079.34.
// 1/4 apprentice 1,518.00: INSS 113.85; IRRF (910.80) 0; FGTS 2 % 30.36;
//     net 1,404.15.
// 1/5 9,500.00, above the ceiling: INSS 951.63; deductions 951.63 > 607.20;
//     IRRF 8,548.37 x 27.5 % = 2,350.80175 - 908.73 = 1,442.07175 ->
//     1,442.07; FGTS 760.00; net 9,500.00 - 951.63 - 1,442.07 = 7,106.30.
// 1/6 admitted 16/06: 3,000.00 / 30 x 15 = 1,500.00: INSS 1,500.00 x 7.5 % =
//     112.50; IRRF (892.80) 0; FGTS 120.00; net 1,387.50.
// 1/7 2,860.00 (13.00 an hour) + 12 h overtime at the hour of the salary
//     and the allowance (TST Súmula 264: (2,860.00 + 300.00) / 220 =
//     14.3636...) x 1.5 = 258.5454... -> 258.55 + allowance 300.00 =
//     earnings 3,418.55; absence 8 h x 13.00 = 104.00; bases 3,314.55: INSS
//     228.6792 + 520.67 x 12 % = 62.4804: 291.1596 -> 291.16; IRRF
//     (3,314.55 - 607.20 = 2,707.35) x 7.5 % = 203.05 - 182.16 = 20.89; FGTS
//     265.164 -> 265.16; net 3,418.55 - 104.00 - 291.16 - 20.89 = 3,002.50.
// 2/1 6,200.00: INSS 396.3132 + 2,009.17 x 14 % = 281.2838: 677.597 ->
//     677.60; deductions 677.60; IRRF 5,522.40 x 27.5 % = 1,518.66 - 908.73 =
//     609.93; FGTS 496.00; net 4,912.47.
// 2/2 2,100.00: INSS 113.85 + 582.00 x 9 % = 52.38 = 166.23; IRRF (1,492.80)
//     0; FGTS 168.00; net 1,933.77.
// 2/3 sick leave to 10/06: 20 days worked 2,400.00 and the employer's last
//     3 days of the first 15 of the leave 360.00 = 2,760.00:
//     INSS 113.85 + 1,242.00 x 9 % = 111.78 = 225.63; IRRF (2,152.80) 0;
//     FGTS 220.80; net 2,534.37.
// 2/4 12,000.00: INSS 951.63; IRRF 11,048.37 x 27.5 % = 3,038.30175 -
//     908.73 = 2,129.57175 -> 2,129.57; FGTS 960.00; net 8,918.80.
// 2/5 hourly 22.00, 176 h + 44 h of weekly rest as 1/3: 3,872.00 + 968.00
//     = 4,840.00: INSS 396.3132 + 649.17 x 14 % = 90.8838: 487.197 ->
//     487.20; IRRF (4,840.00 - 607.20 = 4,232.80) x 22.5 % = 952.38 - 675.49
//     = 276.89; FGTS 387.20; net 4,840.00 - 487.20 - 276.89 = 4,075.91.
struct TCasoDemo {
  int Empresa, Contrato;
  double Bruto, INSS, IRRF, FGTS, Liquido;
};
inline constexpr TCasoDemo kCasosDemo[] = {
    {1, 1, 4850.00, 488.60, 279.14, 388.00, 4082.26},    {1, 2, 3900.00, 361.41, 79.75, 312.00, 3458.84},
    {1, 3, 3410.00, 302.61, 28.05, 272.80, 3079.34},   {1, 4, 1518.00, 113.85, 0.00, 30.36, 1404.15},
    {1, 5, 9500.00, 951.63, 1442.07, 760.00, 7106.30},   {1, 6, 1500.00, 112.50, 0.00, 120.00, 1387.50},
    {1, 7, 3418.55, 291.16, 20.89, 265.16, 3002.50},     {2, 1, 6200.00, 677.60, 609.93, 496.00, 4912.47},
    {2, 2, 2100.00, 166.23, 0.00, 168.00, 1933.77},      {2, 3, 2760.00, 225.63, 0.00, 220.80, 2534.37},
    {2, 4, 12000.00, 951.63, 2129.57, 960.00, 8918.80},  {2, 5, 4840.00, 487.20, 276.89, 387.20, 4075.91},
};

// The calculation kinds of the demo, in the order the main job runs them
// (a kind may read what an earlier one recorded): its period in both
// companies, the contracts the screen's item selects in each (empty: all;
// "-": the company is not calculated) and the stored query of its results.
struct TTipoDemo {
  const char* Nome;
  int Periodo;
  const char* Funcs[2];
  const char* Consulta;
};
inline constexpr TTipoDemo kTiposDemo[] = {
    {"Folha mensal 06/2025", 2, {"", ""}, "ResultadoFolhaDemo01"},
    {"Adiantamento salarial 07/2025", 3, {"", ""}, "ResultadoFolhaDemo01"},
    {"Férias 07/2025", 4, {"1;7", "1"}, "ResultadoFolhaDemo02"},
    {"Folha mensal com férias e adiantamento 07/2025", 5, {"1;2;5", "1;2"}, "ResultadoFolhaDemo01"},
    {"13º salário, 1ª parcela 11/2025", 6, {"1;2;6;7", "4"}, "ResultadoFolhaDemo01"},
    {"13º salário, 2ª parcela 12/2025", 7, {"1;2;6;7", "4"}, "ResultadoFolhaDemo01"},
    {"Rescisão 08/2025", 8, {"-", "2;3"}, "ResultadoFolhaDemo03"},
};

// What a kind records per contract, worked out by hand as above.
struct TCasoTipoDemo {
  int Empresa, Contrato;
  double Bruto, INSS, IRRF, FGTS, Liquido;
};

// Salary advance of July 2025 (period 3, paid on 20/07): 40 % of the
// contract salary for the contracts with that percentage, no tax withheld
// (the advance's taxes are due on the monthly payroll that discounts it):
// 1/2 3,900.00 x 40 % = 1,560.00; 1/5 9,500.00 x 40 % = 3,800.00;
// 2/2 2,100.00 x 40 % = 840.00. The other contracts have no percentage:
// nothing is calculated, nothing recorded for them.
inline constexpr TCasoTipoDemo kCasosAdiantamento[] = {
    {1, 2, 1560.00, 0, 0, 0, 1560.00},
    {1, 5, 3800.00, 0, 0, 0, 3800.00},
    {2, 2, 840.00, 0, 0, 0, 840.00},
};

// Vacation receipts of July 2025 (period 4, paid on 27/06): vacation and
// abono days at salary / 30 each, the one-third of each at the union's
// 33.333333 % rounded to cents; INSS and IRRF of the vacation apart from
// the month's pay (tables above; the INSS on vacation + its one-third, the
// abono and its one-third bear none); the FGTS of the vacation is
// deposited with the monthly payroll (0 here).
// 1/7 2,860.00 and the fixed function allowance 300.00, 30 days: the hour
//     value 13.00 (2,860.00 / 220 h) + 1.363636 (300.00 / 220 h) over the
//     220 h (13,200 min) of the 30 days = 3,160.00; with the average of its
//     overtime: the 12 months 07/2024 to 06/2025 hold June's 12 h (720 min)
//     at 50 %, divisor 12: 720 / 12 = 60 min a month, over the 30 vacation
//     days (13,200 of the month's 13,200 min) at the overtime's own hour,
//     the salary's and the allowance's (the average is of the overtime as
//     due, CLT art. 142 § 5; TST Súmula 264): 60 min x 14.363636 x 1.5 =
//     21.5454 -> 21.55; one-third (3,160.00 + 21.55) x 33.333333 % =
//     1,060.5166 -> 1,060.52; 3,160.00 + 21.55 + 1,060.52 = 4,242.07; INSS
//     396.3132 + 51.24 x 14 % = 7.1736: 403.4868 -> 403.49; IRRF (4,242.07 -
//     607.20 > 403.49 = 3,634.87) x 15 % = 545.2305 - 394.16 = 151.0705 ->
//     151.07; net 4,242.07 - 403.49 - 151.07 = 3,687.51.
// 1/1 4,850.00, 10 days sold first, then 20 of vacation: vacation 3,233.33
//     + 1,077.78, abono 1,616.67 + 538.89 = 6,466.67; INSS on 4,311.11:
//     396.3132 + 120.28 x 14 % = 16.8392: 413.1524 -> 413.15; IRRF
//     (4,311.11 - 607.20 = 3,703.91) x 15 % = 555.5865 - 394.16 = 161.4265
//     -> 161.43; net 6,466.67 - 413.15 - 161.43 = 5,892.09.
// 2/1 6,200.00, 20 days of vacation, then 10 sold: vacation 4,133.33 +
//     1,377.78, abono 2,066.67 + 688.89 = 8,266.67; INSS on 5,511.11:
//     396.3132 + 1,320.28 x 14 % = 184.8392: 581.1524 -> 581.15; IRRF
//     (5,511.11 - 607.20 = 4,903.91) x 27.5 % = 1,348.57525 - 908.73 =
//     439.84525 -> 439.85; net 8,266.67 - 581.15 - 439.85 = 7,245.67.
inline constexpr TCasoTipoDemo kCasosFerias[] = {
    {1, 1, 6466.67, 413.15, 161.43, 0, 5892.09},
    {1, 7, 4242.07, 403.49, 151.07, 0, 3687.51},
    {2, 1, 8266.67, 581.15, 439.85, 0, 7245.67},
};

// The monthly payroll of July 2025 (period 5). Of the two employees who sold
// 10 days, one before and one after the 20 days of vacation: both have the
// 20 vacation days out of the month's 30, so 10 days of salary; the
// receipt's events are shown again and its net vacation and net abono are
// discounted; the month's INSS is due on the days worked + the vacation and
// its one-third, less the receipt's INSS; the month's IRRF on the days
// worked (the vacation's was withheld apart); FGTS 8 % on the days worked
// and on the vacation with its one-third. The columns add the receipt's
// INSS and IRRF events shown again.
// 1/1 4,850.00: days 1,616.67; earnings 1,616.67 + 6,466.67 = 8,083.34;
//     INSS on 5,927.78: 396.3132 + 1,736.95 x 14 % = 243.173: 639.4862 ->
//     639.49, less 413.15 = 226.34 (+ 413.15 shown: 639.49); IRRF
//     (1,616.67 - 226.34 = 1,390.33) exempt (+ 161.43 shown); FGTS 8 % of
//     the month's 5,927.78 rounded once = 474.2224 -> 474.22 (129.33 of the
//     days and 344.89 of the vacation); net 1,616.67 - 226.34 = 1,390.33
//     (8,083.34 - 639.49 - 161.43 - net vacation 3,736.53 - net abono
//     2,155.56).
// 2/1 6,200.00: days 2,066.67; earnings 2,066.67 + 8,266.67 = 10,333.34;
//     INSS on 7,577.78: 396.3132 + 3,386.95 x 14 % = 474.173: 870.4862 ->
//     870.49, less 581.15 = 289.34 (+ 581.15 shown: 870.49); IRRF
//     (2,066.67 - 289.34 = 1,777.33) exempt (+ 439.85 shown); FGTS 7,577.78
//     x 8 % = 606.2224 -> 606.22 (165.33 + 440.89); net 2,066.67 - 289.34 =
//     1,777.33.
// The same July payroll of the contracts paid the advance on 20/07 (period
// 3): the month as June's (the same salary, no hours or absences entered for
// July), its advance discounted (event 110, structure 01.02.02, the gross
// advance of the competence): 1/2 3,458.85 - 1,560.00 = 1,898.85; 1/5
// 7,106.31 - 3,800.00 = 3,306.31; 2/2 1,933.77 - 840.00 = 1,093.77. The
// discount bears no tax: INSS, IRRF and FGTS as June's.
inline constexpr TCasoTipoDemo kCasosFolhaFerias[] = {
    {1, 1, 8083.34, 639.49, 161.43, 474.22, 1390.33},
    {1, 2, 3900.00, 361.41, 79.75, 312.00, 1898.84},
    {1, 5, 9500.00, 951.63, 1442.07, 760.00, 3306.30},
    {2, 1, 10333.34, 870.49, 439.85, 606.22, 1777.33},
    {2, 2, 2100.00, 166.23, 0, 168.00, 1093.77},
};

// First instalment of the 13th salary (period 6, paid on 28/11; the unions
// pay it in a calculation of its own): the union's 50 % of salary / 12 x
// the twelfths, all twelve of the year for a contract admitted before it,
// up to November for one admitted in the year; no INSS or IRRF (due on the
// second); FGTS 8 % of it.
// 1/1 4,850.00 / 12 x 12 x 50 % = 2,425.00, FGTS 194.00; 1/2 3,900.00 ->
//     1,950.00, FGTS 156.00; 1/6 admitted 16/06 (June counts: 15 days),
//     3,000.00 / 12 x 6 (June to November) x 50 % = 750.00, FGTS 60.00;
//     1/7 2,860.00 and the fixed function allowance 300.00 by twelfths
//     (3,160.00 / 12 x 12) -> 1,580.00 (no average: the unions pay none in
//     the first instalment), FGTS 126.40; 2/4 12,000.00 -> 6,000.00, FGTS
//     480.00.
inline constexpr TCasoTipoDemo kCasos13Adiantamento[] = {
    {1, 1, 2425.00, 0, 0, 194.00, 2425.00},
    {1, 2, 1950.00, 0, 0, 156.00, 1950.00},
    {1, 6, 750.00, 0, 0, 60.00, 750.00},
    {1, 7, 1580.00, 0, 0, 126.40, 1580.00},
    {2, 4, 6000.00, 0, 0, 480.00, 6000.00},
};

// Second instalment (period 7, paid on 19/12): the whole 13th salary by
// twelfths (salary / 12 x twelfths to December), less the first
// instalment; INSS and IRRF of the 13th apart from the month's, on the
// whole 13th; FGTS 8 % of the rest (the first instalment's was deposited).
// 1/1 4,850.00: INSS 488.60 and IRRF 279.14 as for the June payroll of the
//     same amount; FGTS 2,425.00 x 8 % = 194.00; net 4,850.00 - 2,425.00 -
//     488.60 - 279.14 = 1,657.26.
// 1/2 3,900.00, two dependants: INSS 361.41, IRRF 79.75 as in June; FGTS
//     156.00; net 3,900.00 - 1,950.00 - 361.41 - 79.75 = 1,508.84.
// 1/6 3,000.00 / 12 x 7 (June to December) = 1,750.00: INSS 113.85 +
//     232.00 x 9 % = 20.88 = 134.73; IRRF (1,142.80) 0; FGTS 1,000.00 x
//     8 % = 80.00; net 1,750.00 - 750.00 - 134.73 = 865.27.
// 1/7 2,860.00 and the fixed function allowance 300.00 by twelfths:
//     3,160.00 / 12 x 12 = 3,160.00; and the average of its overtime: the
//     12 months 12/2024 to 11/2025 hold June's 12 h (720 min) at 50 %,
//     divisor 12: 60 min, x 12 / 12 twelfths = 60 min at the overtime's
//     hour (Decreto 57.155/1965 art. 2, the average of the amounts due:
//     3,160.00 / 220 h = 14.363636) x 1.5 = 21.5454 -> 21.55; 3,181.55:
//     INSS 228.6792 + 387.67 x 12 % = 46.5204: 275.1996 -> 275.20; IRRF
//     (3,181.55 - 607.20 > 275.20 = 2,574.35) x 7.5 % = 193.07625 - 182.16
//     = 10.91625 -> 10.92; FGTS (3,181.55 - 1,580.00) x 8 % = 128.124 ->
//     128.12; net 3,181.55 - 1,580.00 - 275.20 - 10.92 = 1,315.43.
// 2/4 12,000.00: INSS 951.63 (ceiling), IRRF 2,129.57 as in June; FGTS
//     480.00; net 12,000.00 - 6,000.00 - 951.63 - 2,129.57 = 2,918.80.
inline constexpr TCasoTipoDemo kCasos13Salario[] = {
    {1, 1, 4850.00, 488.60, 279.14, 194.00, 1657.26},
    {1, 2, 3900.00, 361.41, 79.75, 156.00, 1508.84},
    {1, 6, 1750.00, 134.73, 0, 80.00, 865.27},
    {1, 7, 3181.55, 275.20, 10.92, 128.12, 1315.43},
    {2, 4, 12000.00, 951.63, 2129.57, 480.00, 2918.80},
};

// Terminations of August 2025 (period 8, paid on 25/08): 2/3, 3,600.00,
// admitted 03/07/2017, dismissed without cause on 15/08/2025 with the
// notice indemnified: 30 days + 3 for each of the 8 full years (Lei
// 12.506/2011) = 54 days, projected to 08/10/2025. Salary / 30 a day.
//     Balance of salary 15 days 1,800.00; notice 30 days 3,600.00 and
//     proportional notice 24 days 2,880.00; 13th salary 8/12 (January to
//     August: 15 days in August) 2,400.00 and 1/12 on the notice
//     (September, whole in the projection) 300.00; vacation of the current
//     period (from 03/07/2025) 1/12 = 2.5 days 300.00 + one-third 100.00,
//     and 2/12 more on the notice = 5 days 600.00 + 200.00; gross
//     12,180.00.
//     INSS of the month on the balance 1,800.00: 113.85 + 282.00 x 9 % =
//     25.38 = 139.23; of the 13th salary on 2,700.00: 113.85 + 1,182.00 x
//     9 % = 106.38 = 220.23 (the notice and the indemnified vacation bear
//     none); total 359.46. IRRF: (1,800.00 - 607.20) and (2,700.00 -
//     607.20) exempt. FGTS 8 % of balance, notices and 13th salaries
//     (1,800.00 + 3,600.00 + 2,880.00 + 2,400.00 + 300.00 = 10,980.00) =
//     878.40; fine 40 % of the balance 18,000.00 and of these deposits,
//     which the balance does not hold yet (the cause issues no GRFC: the
//     month's FGTS goes with the monthly guide): 18,878.40 x 40 % =
//     7,551.36 (apart).
//     Net 12,180.00 - 359.46 = 11,820.54.
// 2/2, 2,100.00, admitted 02/05/2023, resigns on 16/07/2025 and works the
// 30 days of notice to 15/08/2025: no notice paid, no FGTS fine. Salary /
// 30 = 70.00 a day.
//     Balance of salary 15 days 1,050.00; 13th salary 8/12 (January to
//     August: 15 days in August) 1,400.00; vacation of the current period
//     (from 02/05/2025: 3 whole months, 02/08 to 15/08 short of 15 days)
//     3/12 = 7.5 days 525.00 + one-third 175.00; gross 3,150.00.
//     INSS of the month on 1,050.00 x 7.5 % = 78.75; of the 13th salary on
//     1,400.00 x 7.5 % = 105.00 (the indemnified vacation bears none);
//     total 183.75. IRRF: (1,050.00 - 607.20) and (1,400.00 - 607.20)
//     exempt. FGTS 8 % of balance and 13th salary (2,450.00) = 196.00; no
//     fine. Net 3,150.00 - 183.75 = 2,966.25.
inline constexpr TCasoTipoDemo kCasosRescisao[] = {
    {2, 2, 3150.00, 183.75, 0, 196.00, 2966.25},
    {2, 3, 12180.00, 359.46, 0, 878.40, 11820.54},
};

struct TSaida {
  int Codigo = -1;
  std::string Out, Err;
};

// One recorded row of the summary statement.
struct TResultado {
  double Bruto = 0, INSS = 0, IRRF = 0, FGTS = 0, Liquido = 0;
};

class CasosFolhaDemo : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-demo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    if (Tipo() == pl::TTipoCon::FireBird) {
      // What the host's own command makes, as the main job creates it.
      cfg_.Tipo = pl::TTipoCon::FireBird;
      cfg_.Banco = (pasta_ / "demo.fdb").string();
      const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);
      ASSERT_EQ(demo.codigo, 0) << demo.saida;
    } else {
      CriarDemoServidor();
    }
  }
  // A fresh database of the server with the schema, and the demo data set's
  // files in one transaction; the fixture's database (an earlier one is
  // dropped).
  void CriarDemoServidor() {
    banco_.reset();
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    cfg_ = banco_->Config();
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
      if (e.path().extension() == ".sql") arquivos.push_back(e.path());
    std::sort(arquivos.begin(), arquivos.end());
    ASSERT_FALSE(arquivos.empty());
    pl::TTransacao t;
    for (const fs::path& a : arquivos) {
      std::ifstream f(a, std::ios::binary);
      std::stringstream texto;
      texto << f.rdbuf();
      for (const std::string& cmd : pl::SepararComandos(texto.str())) pl::ExecutarSQLDireto(cmd);
    }
    t.Commit();
    pl::FecharConexao();
  }
  // The demo afresh in the fixture's database, for a table whose rows each
  // start from it.
  void RecriarDemo() {
    pl::FecharConexao();
    if (Tipo() != pl::TTipoCon::FireBird) return CriarDemoServidor();
    std::error_code ec;
    fs::remove(cfg_.Banco, ec);
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
  }
  void TearDown() override {
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  std::string Especificacao() const {
    return (Tipo() == pl::TTipoCon::FireBird ? "fb:" : "pg:") + std::string("'") + cfg_.Banco + "'";
  }

  TSaida Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = ambiente_ + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " +
                              pasta_.string() + " " + args + " 2>" + err.string();
    TSaida s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.Out.append(buf.data(), n);
    const int st = ::pclose(p);
    s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream f(err, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    s.Err = t.str();
    return s;
  }

  // A run whose standard error comes in its output: several may go at once.
  TSaida RodarJunto(const std::string& args) const {
    const std::string linha = ambiente_ + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() + " " + args +
                              " </dev/null 2>&1";
    TSaida s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.Out.append(buf.data(), n);
    const int st = ::pclose(p);
    s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return s;
  }

  // The monthly payroll of June 2025 (period 2) of a company, through the
  // calculation screen with the module's selection confirmed.
  TSaida Calcular(int empresa, int periodo = 2, const std::string& extra = {}) {
    return Rodar("run TnmoxDPCalculo --db " + Especificacao() + " --selecao CodigoEmpresa=" +
                 std::to_string(empresa) + " --selecao CodigoPerCalculo=" + std::to_string(periodo) + " --yes " +
                 extra);
  }

  // Company 1's period of a kind and competence ("08/2025") as the automatic
  // period screen opens it: its code (0 when there is none).
  int AbrirPeriodo(int tipo, const std::string& competencia) {
    const TSaida s =
        Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +
              " pCodigoTipoCalc=" + std::to_string(tipo) + " pCompetencia=" + competencia + " pEmpresas=1");
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;
    const pl::TDateTime compet =
        pl::EncodeDate(std::stoi(competencia.substr(3)), std::stoi(competencia.substr(0, 2)), 1);
    int periodo = 0;
    Ler([&] {
      auto ds = pl::ExecutarSQL(
          "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOTIPOCALC = :T AND "
          "COMPET = :C",
          pl::VarArrayOf({tipo, pl::Variant::FromDate(compet)}));
      if (!ds->Eof()) periodo = ds->Fields(0)->AsInteger();
    });
    return periodo;
  }

  // The demo's kinds in the main job's order, both companies, up to the
  // one of `periodo` (from the one of `desde`, when given), each through the
  // screen with its contracts as the screen's item; every run must end
  // without errors.
  void CalcularTiposAte(int periodo, int desde = 0) {
    bool calcular = desde == 0;
    for (const TTipoDemo& t : kTiposDemo) {
      calcular = calcular || t.Periodo == desde;
      for (int empresa : {1, 2}) {
        const std::string funcs = t.Funcs[empresa - 1];
        if (!calcular || funcs == "-") continue;
        const TSaida s = Calcular(empresa, t.Periodo, funcs.empty() ? "" : "'Funcs=" + funcs + "'");
        ASSERT_EQ(s.Codigo, 0) << t.Nome << ", empresa " << empresa << "\n" << s.Out << s.Err;
      }
      if (t.Periodo == periodo) return;
    }
    FAIL() << "período " << periodo << " fora dos cálculos da demonstração";
  }

  // The kind of `periodo` calculated after the earlier ones (or alone, with
  // `soEle`): exactly the contracts of `casos` recorded, each with its values.
  void ConferirTipo(int periodo, std::span<const TCasoTipoDemo> casos, bool soEle = false) {
    CalcularTiposAte(periodo, soEle ? periodo : 0);
    if (::testing::Test::HasFatalFailure()) return;
    ConferirRegistrados(periodo, casos);
  }

  // What the kind of `periodo` recorded: exactly the contracts of `casos`,
  // each with its values.
  void ConferirRegistrados(int periodo, std::span<const TCasoTipoDemo> casos) {
    const char* consulta = "ResultadoFolhaDemo01";
    for (const TTipoDemo& t : kTiposDemo)
      if (t.Periodo == periodo) consulta = t.Consulta;
    const auto r = Resultados(periodo, consulta);
    std::string contratos;
    for (const auto& [k, v] : r) contratos += std::to_string(k.first) + "/" + std::to_string(k.second) + " ";
    EXPECT_EQ(r.size(), casos.size()) << contratos;
    for (const TCasoTipoDemo& k : casos) {
      SCOPED_TRACE("empresa " + std::to_string(k.Empresa) + ", contrato " + std::to_string(k.Contrato));
      auto it = r.find({k.Empresa, k.Contrato});
      ASSERT_NE(it, r.end()) << contratos;
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);
    }
  }

  // Runs `sql` in the database after the host ended.
  template <class F>
  void Ler(F&& f) {
    pl::AbrirConexao(cfg_, false);
    f();
    pl::FecharConexao();
  }

  // The summary statement of the main job, per contract, of a period
  // (period 2, the monthly payroll, unless told).
  std::map<std::pair<int, int>, TResultado> Resultados(int periodo = 2,
                                                       const char* consulta = "ResultadoFolhaDemo01") {
    std::map<std::pair<int, int>, TResultado> r;
    Ler([&] {
      for (int empresa : {1, 2}) {
        auto ds = pl::ExecutarSQL(consulta, pl::VarArrayOf({empresa, periodo}));
        for (ds->First(); !ds->Eof(); ds->Next()) {
          TResultado x;
          x.Bruto = ds->FieldByName("BRUTO")->AsFloat();
          x.INSS = ds->FieldByName("INSS")->AsFloat();
          x.IRRF = ds->FieldByName("IRRF")->AsFloat();
          x.FGTS = ds->FieldByName("FGTS")->AsFloat();
          x.Liquido = ds->FieldByName("LIQUIDO")->AsFloat();
          r[{ds->FieldByName("EMPRESA")->AsInteger(), ds->FieldByName("CONTRATO")->AsInteger()}] = x;
        }
      }
    });
    return r;
  }

  // Every row the calculations write, to tell that nothing was written.
  std::string Gravado() {
    std::string r;
    Ler([&] {
      for (const char* sql : {"select count(*) from FUNCPERCALCULO", "select count(*) from CALCULOEVENTO",
                              "select count(*) from IMPOSTOCALCULO", "select count(*) from CLCFOLHA"}) {
        r += pl::ExecutarSQL(sql)->Fields(0)->AsString() + ";";
      }
    });
    return r;
  }

  // Every recorded event of company 1's June payroll, a line per row:
  // contract, event, structure, base, reference, value.
  std::map<std::pair<int, int>, std::string> EventosGravados() {
    std::map<std::pair<int, int>, std::string> r;
    Ler([&] {
      auto ds = pl::ExecutarSQL(
          "SELECT C.CODIGOFUNCCONTR, C.CODIGOEVENTO, E.CODIGOESTRUT, C.BASEEVENTO, C.REFEREVENTO, C.VALOREVENTO "
          "FROM CALCULOEVENTO C JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO "
          "WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOPERCALCULO = 2");
      for (ds->First(); !ds->Eof(); ds->Next())
        r[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] =
            ds->Fields(2)->AsString() + " " + std::to_string(ds->Fields(3)->AsFloat()) + " " +
            std::to_string(ds->Fields(4)->AsFloat()) + " " + std::to_string(ds->Fields(5)->AsFloat());
    });
    return r;
  }

  // Every result row of each contract of the company in period 2, without
  // the keys numbered afresh by each run: what a contract holds.
  std::map<int, std::string> PorContrato(int empresa) {
    std::map<int, std::string> r;
    Ler([&] {
      const std::string onde =
          " where CODIGOEMPRESA = " + std::to_string(empresa) + " and CODIGOPERCALCULO = 2 order by 1, 2, 3, 4";
      for (const char* sql : {
               "select CODIGOFUNCCONTR, 'FP', 0, 0, 0 from FUNCPERCALCULO",
               "select CODIGOFUNCCONTR, 'CE', CODIGOEVENTO, REFEREVENTO, VALOREVENTO from CALCULOEVENTO",
               "select CODIGOFUNCCONTR, 'IC', BASEINSSFUNC, BASEFGTSNORM, VALORFGTSNORM from IMPOSTOCALCULO",
               "select CODIGOFUNCCONTR, 'IR', ORIGEMIRRF, BASEIRRF, VALORIRRF from IRRFFOLHA",
               "select CODIGOFUNCCONTR, 'HC', CODIGOSIND, 0, 0 from HISTCALCULOMENSAL",
           }) {
        auto ds = pl::ExecutarSQL(sql + onde);
        for (ds->First(); !ds->Eof(); ds->Next()) {
          std::string linha;
          for (int i = 1; i < ds->FieldCount(); ++i) linha += ds->Fields(i)->AsString() + " ";
          r[ds->Fields(0)->AsInteger()] += linha + "\n";
        }
      }
    });
    return r;
  }

  // The IRRF rows of company 1's June payroll: contract, base and value.
  std::vector<std::string> IRRFGravado() {
    std::vector<std::string> r;
    Ler([&] {
      auto ds = pl::ExecutarSQL(
          "SELECT CODIGOFUNCCONTR, BASEIRRF, VALORIRRF FROM IRRFFOLHA WHERE CODIGOEMPRESA = 1 AND "
          "CODIGOPERCALCULO = 2 ORDER BY CODIGOFUNCCONTR, SEQ");
      for (ds->First(); !ds->Eof(); ds->Next())
        r.push_back(ds->Fields(0)->AsString() + " " + std::to_string(ds->Fields(1)->AsFloat()) + " " +
                    std::to_string(ds->Fields(2)->AsFloat()));
    });
    return r;
  }

  // The tax recalculation of company 1's June payroll with the options, as
  // the tax-recalculation screen asks the calculation runner for it; the
  // notices of the run.
  std::string RecalcularImpostos(int opcoes) {
    pl::TnAviso avisos;
    Ler([&] {
      TCalculoFolha p;
      p.CodigoPerCalculo = 2;
      p.CodigoTipoCalc = tncfNormal;
      p.Recalcular = true;
      p.Compet = pl::EncodeDate(2025, 6, 1);
      p.DataInicial = p.Compet;
      p.DataFinal = pl::EncodeDate(2025, 6, 30);
      p.DataPgto = pl::EncodeDate(2025, 7, 4);
      p.Empresas = "1";
      p.OpcoesFiltroImpostos = opcoes;
      p.EhRecalculoImpostos = true;
      p.CaptionForm = "Recálculo de Impostos";
      p.GerenteAviso = &avisos;
      p.ExecutarCalculo(tiNenhum);
    });
    return avisos.ParaTexto();
  }

  // The monthly payroll of June 2025 of the companies run in this process
  // as the calculation screen asks the runner for it; the notices of the run.
  std::string CalcularNoProcesso(const std::string& empresas) {
    pl::TnAviso avisos;
    Ler([&] {
      TCalculoFolha p;
      p.CodigoPerCalculo = 2;
      p.CodigoTipoCalc = tncfNormal;
      p.Compet = pl::EncodeDate(2025, 6, 1);
      p.DataInicial = p.Compet;
      p.DataFinal = pl::EncodeDate(2025, 6, 30);
      p.DataPgto = pl::EncodeDate(2025, 7, 4);
      p.Empresas = empresas;
      p.CaptionForm = "Normal";
      p.MultiCalculo = true;
      p.GerenteAviso = &avisos;
      p.ExecutarCalculo(tiNenhum);
    });
    return avisos.ParaTexto();
  }

  // The provision rows of a competence, one line per key: the 13th-salary
  // provision's "E/C avos month adjustment balance" and the vacation
  // provision in days' "E/C start avos days remuneration one-third INSS
  // FGTS" (balances at the end of the competence).
  std::map<std::string, std::string> Provisoes(const char* compet) {
    std::map<std::string, std::string> r;
    Ler([&] {
      auto num = [](pl::TnClientDataSet& ds, int i) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", ds.Fields(i)->AsFloat());
        return std::string(b);
      };
      auto d13 = pl::ExecutarSQL(
          std::string("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, AVOS, MES, AJUSTE, SALDO FROM PROVISAO13 "
                      "WHERE COMPET = DATE '") + compet + "'");
      for (d13->First(); !d13->Eof(); d13->Next())
        r["13 " + d13->Fields(0)->AsString() + "/" + d13->Fields(1)->AsString()] =
            d13->Fields(2)->AsString() + " " + num(*d13, 3) + " " + num(*d13, 4) + " " + num(*d13, 5);
      auto fer = pl::ExecutarSQL(
          std::string("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, AVOS, DIASSALDOCOMPET, "
                      "SALDOFINALREMUNERACAO, SALDOFINALTERCOFERIAS, SALDOFINALINSS, SALDOFINALFGTS "
                      "FROM PROVISAOFERIASEMDIAS WHERE COMPET = DATE '") + compet + "'");
      for (fer->First(); !fer->Eof(); fer->Next())
        r["FD " + fer->Fields(0)->AsString() + "/" + fer->Fields(1)->AsString() + " " +
          pl::FormatDateTime("yyyy-mm-dd", fer->Fields(2)->AsDateTime())] =
            fer->Fields(3)->AsString() + " " + num(*fer, 4) + " " + num(*fer, 5) + " " + num(*fer, 6) + " " +
            num(*fer, 7) + " " + num(*fer, 8);
    });
    return r;
  }

  std::string ambiente_;  // variables put before the program on its command line

  // The monthly payroll of June 2025 of a company run in this process, as
  // the host runs the calculation screen, asking to stop (as Ctrl+C does)
  // once the progress has shown `pararApos` employees calculated.
  pl::TnResultadoExecucao CalcularInterrompendo(int empresa, int pararApos) {
    pl::AbrirConexao(cfg_, false);
    const pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::LimparTrabalhoMantido();
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
    std::vector<std::string> vistos;
    pl::SetSinkProgressoPadrao([&](const pl::TnEstadoProgresso& e) {
      if (e.TextoParcial.rfind("Calculando Empresa:", 0) != 0) return;
      if (vistos.empty() || vistos.back() != e.TextoParcial) vistos.push_back(e.TextoParcial);
      if (static_cast<int>(vistos.size()) == pararApos) pl::SolicitarInterrupcao();
    });
    pl::TnPedidoExecucao pedido;
    pedido.Tela = "TnmoxDPCalculo";
    pedido.Selecao = {{"CodigoEmpresa", std::to_string(empresa)}, {"CodigoPerCalculo", "2"}};
    pl::TnResultadoExecucao r = pl::ExecutarTela(pedido);
    pl::SetSinkProgressoPadrao(pl::SinkProgressoSilencioso());
    pl::LimparInterrupcao();
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    pl::LimparExternalVars();
    pl::FecharConexao();
    pl::DescarregarPlugin(modulo);
    return r;
  }

  fs::path pasta_;
  pl::TConfigConexao cfg_;
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// The whole demo calculated: every contract's values as worked out by hand;
// a second run of the same period gives the same rows.
#define CASOS_FOLHA_DEMO_CALCULO(Fixture)                                                                  \
  TEST_F(Fixture, EveryDemoContractRecordsTheValuesWorkedOutByHand) {                                     \
    for (int empresa : {1, 2}) {                                                                          \
      const teste_demo::TSaida s = Calcular(empresa);                                                     \
      ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                    \
    }                                                                                                     \
    const auto r = Resultados();                                                                          \
    ASSERT_EQ(r.size(), std::size(teste_demo::kCasosDemo));                                               \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                       \
      SCOPED_TRACE("empresa " + std::to_string(k.Empresa) + ", contrato " + std::to_string(k.Contrato));   \
      auto it = r.find({k.Empresa, k.Contrato});                                                          \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);                                                        \
      EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);                                                        \
      EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);                                                  \
    }                                                                                                     \
    const teste_demo::TSaida outra = Calcular(1);                                                         \
    ASSERT_EQ(outra.Codigo, 0) << outra.Err;                                                              \
    const auto depois = Resultados();                                                                     \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                       \
      const auto& a = r.at({k.Empresa, k.Contrato});                                                      \
      const auto& b = depois.at({k.Empresa, k.Contrato});                                                 \
      EXPECT_EQ(a.Liquido, b.Liquido) << k.Empresa << "/" << k.Contrato;                                  \
      EXPECT_EQ(a.INSS, b.INSS) << k.Empresa << "/" << k.Contrato;                                        \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* A recalculation numbers again: each contract's IRRF rows from 1 after    */                          \
  /* the period's rows were removed, the history rows after every key the     */                          \
  /* first run used, no key twice.                                            */                          \
  TEST_F(Fixture, ARecalculationNumbersTheIRRFAndHistoryRowsAgain) {                                      \
    std::vector<std::int64_t> primeira;                                                                   \
    for (int vez = 0; vez < 2; ++vez) {                                                                   \
      const teste_demo::TSaida s = Calcular(1);                                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                    \
      std::map<int, std::vector<int>> irrf;                                                               \
      std::vector<std::int64_t> hist;                                                                     \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, SEQ FROM IRRFFOLHA WHERE CODIGOEMPRESA = 1 "    \
                                  "ORDER BY CODIGOFUNCCONTR, SEQ");                                       \
        for (ds->First(); !ds->Eof(); ds->Next())                                                         \
          irrf[ds->Fields(0)->AsInteger()].push_back(ds->Fields(1)->AsInteger());                         \
        auto h = pl::ExecutarSQL("SELECT SEQ FROM HISTCALCULOMENSAL WHERE CODIGOEMPRESA = 1 ORDER BY SEQ"); \
        for (h->First(); !h->Eof(); h->Next()) hist.push_back(h->Fields(0)->AsInteger());                 \
      });                                                                                                 \
      ASSERT_FALSE(irrf.empty());                                                                         \
      for (const auto& [contrato, seqs] : irrf)                                                           \
        for (std::size_t i = 0; i < seqs.size(); ++i)                                                     \
          EXPECT_EQ(seqs[i], static_cast<int>(i) + 1) << "contrato " << contrato << ", vez " << vez;      \
      ASSERT_FALSE(hist.empty());                                                                         \
      EXPECT_EQ(std::adjacent_find(hist.begin(), hist.end()), hist.end());                                \
      if (vez == 0) {                                                                                     \
        primeira = hist;                                                                                  \
      } else {                                                                                            \
        EXPECT_EQ(hist.size(), primeira.size());                                                          \
        EXPECT_GT(hist.front(), primeira.back());                                                         \
      }                                                                                                   \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* A contract whose salary history starts after the competence fails       */                          \
  /* alone: the notice tree names its company and contract, the others are   */                          \
  /* calculated and recorded.                                                 */                          \
  TEST_F(Fixture, AFailingEmployeeIsReportedAndTheOthersAreRecorded) {                                    \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) VALUES " \
          "(99, 'Contrato Quebrado', '00000000191', DATE '1990-01-01', 'M', '07')");                      \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "  \
          "DATAADM, CATEGORIA, CATEGESOCIAL, FORMACALCULO, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, PERCADTO, " \
          "PERPGTO) VALUES (1, 8, 99, 1, DATE '2024-01-02', 1, 101, 1, '1', '1', '0', 0, 1)");            \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, " \
          "TIPOTRANSF) VALUES (1, 8, DATE '2024-01-02', 1, '01', 1)");                                    \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES "    \
          "(1, 8, DATE '2024-01-02', 1)");                                                                \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "      \
          "VALORSAL) VALUES (1, 8, DATE '2025-08-01', 1, 1, 2500)");                                      \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const teste_demo::TSaida s = Calcular(1, 2, "");                                                      \
    const teste_demo::TSaida arvore = Rodar("--json run TnmoxDPCalculo --db " + Especificacao() +         \
                                            " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes"); \
    EXPECT_TRUE(std::regex_search(arvore.Out, std::regex("\"company\": 1,\\s*\"contract\": 8\\b")))        \
        << arvore.Out;                                                                                    \
    const auto r = Resultados();                                                                          \
    EXPECT_EQ(r.count({1, 8}), 0u);                                                                       \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                       \
      if (k.Empresa != 1) continue;                                                                       \
      auto it = r.find({k.Empresa, k.Contrato});                                                          \
      ASSERT_NE(it, r.end()) << k.Contrato;                                                               \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001) << k.Contrato;                                    \
    }                                                                                                     \
  }                                                                                                        \
                                                                                                          \
  /* A contract whose rows the database refuses (a check the test adds to   */                          \
  /* the payroll's events) fails alone, told in the clerk's words: which    */                          \
  /* contract, the recording step, the engine's report as detail, never the */                          \
  /* statement; it keeps its earlier results (none here).                   */                          \
  TEST_F(Fixture, AContractTheDatabaseRefusesIsToldWithoutTheStatement) {                                 \
    Ler([&] {                                                                                             \
      pl::TTransacao d;                                                                                   \
      pl::ExecutarSQLDireto(std::string("ALTER TABLE CALCULOEVENTO ADD CONSTRAINT CK_TESTE CHECK ") +     \
                            "(CODIGOFUNCCONTR <> 2 OR VALOREVENTO < 0)" +                                 \
                            (Tipo() == pl::TTipoCon::PostgreSQL ? " NOT VALID" : ""));                    \
      d.Commit();                                                                                         \
    });                                                                                                   \
    const teste_demo::TSaida s = Calcular(1, 2, "");                                                      \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                             \
    const std::string saida = s.Out + s.Err;                                                              \
    const std::size_t frase = saida.find("Erro do banco de dados ao calcular o contrato 2 da empresa 1");  \
    ASSERT_NE(frase, std::string::npos) << saida;                                                         \
    EXPECT_NE(saida.find("Detalhe do motor: ", frase), std::string::npos) << saida;                       \
    std::string minusculas = saida;                                                                       \
    for (char& ch : minusculas) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));      \
    EXPECT_NE(minusculas.find("ck_teste", frase), std::string::npos) << saida;                            \
    EXPECT_NE(saida.find("(Empresa: 1, Contrato: 2)", frase), std::string::npos) << saida;                \
    EXPECT_EQ(saida.find("Comando:"), std::string::npos) << saida;                                        \
    EXPECT_EQ(saida.find("INSERT INTO"), std::string::npos) << saida;                                     \
    const auto r = Resultados();                                                                          \
    EXPECT_EQ(r.count({1, 2}), 0u);                                                                       \
    EXPECT_EQ(r.count({1, 1}), 1u);                                                                       \
  }

// The other calculation kinds of the main job, each after the earlier ones,
// with the values worked out by hand.
#define CASOS_FOLHA_DEMO_TIPOS(Fixture)                                                                    \
  TEST_F(Fixture, TheSalaryAdvanceRecordsThePercentageOfTheSalary) {                                      \
    ConferirTipo(3, teste_demo::kCasosAdiantamento);                                                      \
  }                                                                                                       \
                                                                                                          \
  TEST_F(Fixture, VacationReceiptsPayVacationAbonoAndOneThirdWithTheirOwnTaxes) {                         \
    ConferirTipo(4, teste_demo::kCasosFerias);                                                            \
    /* 1/7's average at the overtime's hour and the one-third on it, above */                            \
    Ler([] {                                                                                              \
      const std::pair<int, double> esperados[] = {{200, 3160.00}, {199, 21.55}, {201, 1060.52}};          \
      teste_demo::ConferirEventos(teste_demo::EventosFerias(1, 7, "2024-03-01"), esperados);              \
    });                                                                                                   \
  }                                                                                                       \
                                                                                                          \
  /* A recalculation of the vacation receipts replaces each receipt's      */                            \
  /* history row (it has no period): the same receipts, one row each.      */                            \
  TEST_F(Fixture, AVacationRecalculationReplacesItsHistoryRows) {                                         \
    CalcularTiposAte(4);                                                                                  \
    if (::testing::Test::HasFatalFailure()) return;                                                       \
    auto linhas = [&] {                                                                                   \
      std::vector<std::string> r;                                                                         \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL(                                                                        \
            "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIALFERIAS, SEQRECIBOFERIAS FROM "             \
            "HISTCALCULOMENSAL WHERE CODIGOPERCALCULO IS NULL ORDER BY 1, 2, 3, 4");                      \
        for (ds->First(); !ds->Eof(); ds->Next())                                                         \
          r.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + " " +                 \
                      pl::FormatDateTime("dd/mm/yyyy", ds->Fields(2)->AsDateTime()) + " " +               \
                      ds->Fields(3)->AsString());                                                         \
      });                                                                                                 \
      return r;                                                                                           \
    };                                                                                                    \
    const std::vector<std::string> primeira = linhas();                                                   \
    EXPECT_EQ(primeira, (std::vector<std::string>{"1/1 01/07/2025 1", "1/7 01/07/2025 1", "2/1 01/07/2025 1"})); \
    for (int vez = 0; vez < 2; ++vez) {                                                                   \
      const teste_demo::TSaida s = Calcular(1, 4);                                                        \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      EXPECT_EQ(linhas(), primeira) << "vez " << vez;                                                     \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* Abono before or after the vacation: the month pays 10 days either way. */                           \
  TEST_F(Fixture, AMonthWithVacationPaysTheDaysOutOfItAndDiscountsTheReceipt) {                           \
    ConferirTipo(5, teste_demo::kCasosFolhaFerias);                                                       \
    Ler([] {                                                                                              \
      auto ds = pl::ExecutarSQL(                                                                          \
          "SELECT CODIGOEMPRESA, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 5 "  \
          "AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 1 ORDER BY 1");                                     \
      int n = 0;                                                                                          \
      for (ds->First(); !ds->Eof(); ds->Next(), ++n)                                                      \
        EXPECT_EQ(ds->Fields(1)->AsFloat(), 4400.0) << ds->Fields(0)->AsInteger(); /* 10 days of 440 */  \
      EXPECT_EQ(n, 2);                                                                                    \
    });                                                                                                   \
  }                                                                                                       \
                                                                                                          \
  /* Every contract paid an advance in July has it discounted to the cent  */                            \
  /* (event 110 = event 100 of period 3); without the discount event in use */                            \
  /* the contract stops, named with the missing event, and keeps no result. */                            \
  TEST_F(Fixture, TheJulyPayrollDiscountsEveryAdvancePaidInJuly) {                                        \
    CalcularTiposAte(5);                                                                                  \
    if (::testing::Test::HasFatalFailure()) return;                                                       \
    Ler([] {                                                                                              \
      auto ds = pl::ExecutarSQL(                                                                          \
          "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.VALOREVENTO, D.VALOREVENTO FROM CALCULOEVENTO A " \
          "LEFT JOIN CALCULOEVENTO D ON D.CODIGOEMPRESA = A.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = "       \
          "A.CODIGOFUNCCONTR AND D.CODIGOPERCALCULO = 5 AND D.CODIGOEVENTO = 110 "                        \
          "WHERE A.CODIGOPERCALCULO = 3 AND A.CODIGOEVENTO = 100 ORDER BY 1, 2");                         \
      int n = 0;                                                                                          \
      for (ds->First(); !ds->Eof(); ds->Next(), ++n) {                                                    \
        SCOPED_TRACE(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString());                        \
        ASSERT_FALSE(ds->Fields(3)->IsNull());                                                            \
        EXPECT_EQ(std::llround(ds->Fields(3)->AsFloat() * 100), std::llround(ds->Fields(2)->AsFloat() * 100)); \
      }                                                                                                   \
      EXPECT_EQ(n, 3);                                                                                    \
    });                                                                                                   \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("UPDATE EVENTOEMP SET STATUS = 0 WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO = 110"); \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const teste_demo::TSaida s = Calcular(1, 5, "'Funcs=2'");                                             \
    EXPECT_NE(s.Codigo, 0);                                                                               \
    EXPECT_NE((s.Out + s.Err).find("Contrato 2 da empresa 1: recebeu adiantamento na competência 07/2025 " \
                                   "(evento 100 \"Adiantamento Salarial\", 1560,00)"),                    \
              std::string::npos)                                                                          \
        << s.Out << s.Err;                                                                                \
    Ler([] {                                                                                              \
      /* The contract keeps its earlier results of the period. */                                        \
      auto ds = pl::ExecutarSQL("SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "      \
                                "CODIGOFUNCCONTR = 2 AND CODIGOPERCALCULO = 5 AND CODIGOEVENTO = 5020");  \
      ASSERT_FALSE(ds->IsEmpty());                                                                        \
      EXPECT_NEAR(ds->Fields(0)->AsFloat(), 1898.84, 0.001);                                              \
    });                                                                                                   \
  }                                                                                                       \
                                                                                                          \
  TEST_F(Fixture, TheFirstInstalmentOfThe13thPaysHalfOfTheTwelfthsEarned) {                               \
    ConferirTipo(6, teste_demo::kCasos13Adiantamento);                                                    \
  }                                                                                                       \
                                                                                                          \
  /* Contract 1/6 (3,000.00) admitted on other days of 2025: its admission */                            \
  /* month is a twelfth only with 15 days worked; the first instalment of */                             \
  /* 11/2025 pays 3,000.00 / 12 x twelfths to November x 50 %, FGTS 8 %.  */                             \
  TEST_F(Fixture, TheAdmissionMonthIsATwelfthOnlyWithFifteenDaysWorked) {                                 \
    struct Caso {                                                                                         \
      const char* admissao;                                                                               \
      double bruto, fgts;                                                                                 \
    } casos[] = {                                                                                         \
        {"2025-06-16", 750.00, 60.00}, /* 15 days of June (30): June to November, 6 */                   \
        {"2025-06-17", 625.00, 50.00}, /* 14 days: July to November, 5 */                                 \
        {"2025-07-17", 625.00, 50.00}, /* 15 days of July (31): 5 */                                      \
        {"2025-07-18", 500.00, 40.00}, /* 14 days: August to November, 4 */                               \
        {"2025-06-01", 750.00, 60.00}, /* the whole of June: 6 */                                         \
        {"2025-02-28", 1125.00, 90.00}, /* 1 day of February: March to November, 9 */                     \
    };                                                                                                    \
    for (const Caso& k : casos) {                                                                         \
      SCOPED_TRACE(k.admissao);                                                                           \
      Ler([&] {                                                                                           \
        pl::TTransacao t;                                                                                 \
        pl::ExecutarSQLDireto(std::string("UPDATE FUNCCONTRATO SET DATAADM = DATE '") + k.admissao +     \
                              "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6");                       \
        t.Commit();                                                                                       \
      });                                                                                                 \
      const teste_demo::TSaida s = Calcular(1, 6, "'Funcs=6'");                                          \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
      const auto r = Resultados(6);                                                                       \
      auto it = r.find({1, 6});                                                                           \
      ASSERT_NE(it, r.end());                                                                             \
      EXPECT_NEAR(it->second.Bruto, k.bruto, 0.001);                                                      \
      EXPECT_NEAR(it->second.FGTS, k.fgts, 0.001);                                                        \
      EXPECT_NEAR(it->second.Liquido, k.bruto, 0.001);                                                    \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  /* A union whose month rule (1 to 12) pays the 13th's advance with that */                            \
  /* month's payroll: a 13th-advance period of only its contracts is refused */                         \
  /* naming them and the rule, nothing written; beside another union's */                               \
  /* contracts it is told and the others are calculated. */                                             \
  TEST_F(Fixture, AnAdvancePeriodOfAUnionPayingItMonthlyIsRefusedNamingTheRule) {                       \
    struct Caso {                                                                                       \
      const char* nome;                                                                                 \
      const char* sql;                                                                                  \
      int codigo;                                                                                       \
      std::vector<std::string> trechos;                                                                 \
      bool gravaContrato6;                                                                              \
    } casos[] = {                                                                                       \
        {"todos os contratos no sindicato 1, mês 11",                                                   \
         "UPDATE SINDCONVENCAO SET MESADTO13 = 11 WHERE CODIGOSIND = 1", 2,                             \
         {"Parâmetro CodigoPerCalculo: O adiantamento do 13º dos contratos 1, 2, 6, 7 da empresa 1 já é " \
          "pago na folha mensal (sindicato 1, ",                                                        \
          ", mês do adiantamento 11): nada a calcular no período de adiantamento 6; nada foi gravado."}, \
         false},                                                                                        \
        {"o contrato 6 no sindicato 2, mês 13",                                                         \
         "UPDATE FUNCSINDICATO SET CODIGOSIND = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6", 0,  \
         {"[Aviso] O adiantamento do 13º dos contratos 1, 2, 7 da empresa 1 já é pago na folha mensal " \
          "(sindicato 1, ",                                                                             \
          ", mês do adiantamento 11): neste período, o adiantamento desses contratos desconta o que a folha " \
          "mensal já pagou."},                                                                          \
         true},                                                                                         \
    };                                                                                                  \
    auto linhas = [&] {                                                                                 \
      std::vector<std::string> r;                                                                       \
      Ler([&] {                                                                                         \
        auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO " \
                                  "WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 6 ORDER BY 1, 2");    \
        for (ds->First(); !ds->Eof(); ds->Next())                                                       \
          r.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "=" +               \
                      ds->Fields(2)->AsString());                                                       \
      });                                                                                               \
      return r;                                                                                         \
    };                                                                                                  \
    for (const Caso& k : casos) {                                                                       \
      SCOPED_TRACE(k.nome);                                                                             \
      Ler([&] {                                                                                         \
        pl::TTransacao t;                                                                               \
        pl::ExecutarSQLDireto(k.sql);                                                                   \
        t.Commit();                                                                                     \
      });                                                                                               \
      const std::vector<std::string> antes = linhas();                                                  \
      const teste_demo::TSaida s = Calcular(1, 6, "'Funcs=1;2;6;7'");                                                      \
      EXPECT_EQ(s.Codigo, k.codigo) << s.Out << s.Err;                                                  \
      for (const std::string& t : k.trechos)                                                            \
        EXPECT_NE((s.Out + s.Err).find(t), std::string::npos) << t << "\n" << s.Out << s.Err;           \
      if (!k.gravaContrato6) {                                                                          \
        EXPECT_EQ(linhas(), antes);                                                                     \
      } else {                                                                                          \
        const auto r = Resultados(6);                                                                   \
        auto it = r.find({1, 6});                                                                       \
        ASSERT_NE(it, r.end());                                                                         \
        EXPECT_NEAR(it->second.Bruto, 750.00, 0.001);                                                   \
      }                                                                                                 \
    }                                                                                                   \
  }                                                                                                     \
                                                                                                          \
  TEST_F(Fixture, TheSecondInstalmentOfThe13thTaxesTheWholeAndDiscountsTheFirst) {                        \
    ConferirTipo(7, teste_demo::kCasos13Salario);                                                         \
  }                                                                                                       \
                                                                                                          \
  /* The dismissal without cause pays the FGTS fine, the resignation none; */                            \
  /* 3 twelfths of the resignation's vacation are 7.5 days (55 h).         */                            \
  TEST_F(Fixture, ATerminationWithoutCausePaysNoticeVacation13thAndTheFGTSFine) {                         \
    ConferirTipo(8, teste_demo::kCasosRescisao);                                                          \
    Ler([] {                                                                                              \
      auto ds = pl::ExecutarSQL("ResultadoFolhaDemo03", pl::VarArrayOf({2, 8}));                          \
      std::map<int, double> multa;                                                                        \
      for (ds->First(); !ds->Eof(); ds->Next())                                                           \
        multa[ds->FieldByName("CONTRATO")->AsInteger()] = ds->FieldByName("MULTAFGTS")->AsFloat();       \
      EXPECT_NEAR(multa[3], 7551.36, 0.001);                                                              \
      ASSERT_EQ(multa.count(2), 1u);                                                                      \
      EXPECT_NEAR(multa[2], 0.0, 0.001);                                                                  \
      auto ferias = pl::ExecutarSQL(                                                                      \
          "SELECT REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND "              \
          "CODIGOFUNCCONTR = 2 AND COMPLEMENTAR = 0 AND CODIGOEVENTO = 404");                             \
      ASSERT_FALSE(ferias->Eof());                                                                        \
      EXPECT_NEAR(ferias->Fields(0)->AsFloat(), 3300.0, 0.001); /* 7.5 days of 440 minutes */             \
      EXPECT_NEAR(ferias->Fields(1)->AsFloat(), 525.00, 0.001);                                           \
    });                                                                                                   \
  }

// Bad input ends with the system's message and exit code, and writes nothing.
#define CASOS_FOLHA_DEMO_ENTRADA(Fixture)                                                                  \
  TEST_F(Fixture, BadSelectionsEndWithTheirMessageAndWriteNothing) {                                      \
    const std::string antes = Gravado();                                                                  \
    struct Caso {                                                                                         \
      int empresa, periodo, codigo;                                                                       \
      const char* mensagem;                                                                               \
    } casos[] = {                                                                                         \
        {9, 2, 1, "Empresa 9 não cadastrada."},                                                           \
        {1, 99, 2, "Parâmetro CodigoPerCalculo: Período de Cálculo: nenhum período de cálculo cadastrado " \
                   "em 99 na empresa 1"},                                                                 \
        {2, 0, 1, "Período de cálculo inválido: Verifique!"},                                             \
    };                                                                                                    \
    for (const Caso& c : casos) {                                                                         \
      const teste_demo::TSaida s = Calcular(c.empresa, c.periodo);                                        \
      EXPECT_EQ(s.Codigo, c.codigo) << c.empresa << "/" << c.periodo << "\n" << s.Err;                    \
      EXPECT_NE(s.Err.find(c.mensagem), std::string::npos) << s.Err;                                     \
    }                                                                                                     \
    EXPECT_EQ(Gravado(), antes);                                                                          \
  }                                                                                                       \
                                                                                                          \
  /* The competence's assessment period was closed (S-1299 processed, not   */                          \
  /* reopened): the run names the competence and writes nothing.             */                          \
  TEST_F(Fixture, AClosedCompetenceEndsWithTheEngineMessageAndWritesNothing) {                            \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "         \
          "VALUES (1, 1, 'S-1299', 8)");                                                                  \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "   \
          "VALUES (1, 1, DATE '2025-06-01', 1)");                                                         \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const std::string antes = Gravado();                                                                  \
    const teste_demo::TSaida s = Calcular(1);                                                             \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                             \
    EXPECT_NE(s.Err.find("Período de apuração fechado.\r\nCompetência: 06/2025.\r\n"                     \
                         "Para realizar o calculo, o período deve ser reaberto"),                         \
              std::string::npos)                                                                          \
        << s.Err;                                                                                         \
    EXPECT_EQ(Gravado(), antes);                                                                          \
    /* The other company's competence stays open. */                                                     \
    const teste_demo::TSaida outra = Calcular(2);                                                         \
    EXPECT_EQ(outra.Codigo, 0) << outra.Err;                                                              \
    /* Both in one run: company 2 calculated, company 1 named as left out. */                             \
    const auto empresa1 = PorContrato(1);                                                                 \
    const teste_demo::TSaida ambas = Calcular(2, 2, "'Empresas=1;2'");                                    \
    EXPECT_EQ(ambas.Codigo, 0) << ambas.Out << ambas.Err;                                                 \
    EXPECT_NE(ambas.Out.find("[Aviso]"), std::string::npos) << ambas.Out;                                 \
    EXPECT_NE(ambas.Out.find("A empresa 1 ficou de fora do cálculo: o período de apuração do eSocial da " \
                             "competência 06/2025 está fechado. Para calculá-la, o período deve ser "     \
                             "reaberto (TnMoxDPeSocialGerarEventosAberturaFechamento pTipoEvento=1 "      \
                             "pCompetIni=06/2025 pEventoInicialPeriodico=12981 pEmpresas=1); processada " \
                             "a reabertura (S-1298) pelo eSocial, calcule de novo (TnmoxDPCalculo "       \
                             "--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2)."),                 \
              std::string::npos)                                                                          \
        << ambas.Out;                                                                                     \
    EXPECT_EQ(PorContrato(1), empresa1);                                                                  \
  }

// The engine as a clerk meets it: a tax recalculation after the IRRF table
// changed, and a simulation whose results go to the snapshot files.
#define CASOS_FOLHA_DEMO_MOTOR(Fixture)                                                                    \
  /* June calculated, the top IRRF band raised to 30 %, the month's taxes   */                          \
  /* recalculated (bases of the tax events and the tax rows): the recorded  */                          \
  /* results are found and taken back, so every event keeps its row, the   */                          \
  /* tax events their recorded values with base and rate recalculated      */                          \
  /* (contract 5's IRRF shows the new 30 %), and the IRRF rows are written  */                          \
  /* again with the same amounts.                                           */                          \
  TEST_F(Fixture, ATaxRecalculationFindsTheRecordedResultsAndWritesTheTaxesAgain) {                      \
    const teste_demo::TSaida s = Calcular(1);                                                             \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                      \
    const auto antes = EventosGravados();                                                                 \
    const auto irrfAntes = IRRFGravado();                                                                 \
    ASSERT_FALSE(antes.empty());                                                                          \
    ASSERT_FALSE(irrfAntes.empty());                                                                      \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("UPDATE FAIXAIRRF SET ALIQUOTA = 30 WHERE ALIQUOTA = 27.5");                  \
      pl::ExecutarSQLDireto("UPDATE IRRFFOLHA SET VALORIRRF = 0"); /* rows the run must write again */    \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const std::string avisos = RecalcularImpostos(2 + 4);                                                 \
    EXPECT_NE(avisos.find("Cálculo de Recálculo de Impostos concluído."), std::string::npos) << avisos;   \
    const auto depois = EventosGravados();                                                                \
    ASSERT_EQ(depois.size(), antes.size()) << avisos;                                                     \
    for (const auto& [chave, linha] : antes) {                                                            \
      ASSERT_EQ(depois.count(chave), 1u) << chave.first << "/" << chave.second;                           \
      /* contract 5's IRRF takes the new band's rate, keeping base and value */                           \
      const bool irrf5 = chave == std::make_pair(5, 810);                                                 \
      EXPECT_EQ(depois.at(chave), irrf5 ? "98.03.01 8548.370000 30.000000 1442.070000" : linha)           \
          << "contrato " << chave.first << ", evento " << chave.second;                                   \
    }                                                                                                     \
    EXPECT_EQ(IRRFGravado(), irrfAntes) << avisos;                                                        \
  }                                                                                                       \
                                                                                                          \
  /* A simulation of kind 2 through the screen: the events of the company's */                          \
  /* contracts in the calculation snapshot, nothing recorded; admissions   */                          \
  /* in the month count from its 1st, as the simulation reads whole months. */                          \
  TEST_F(Fixture, AnXMLSimulationWritesTheSnapshotAndRecordsNothing) {                                    \
    const auto xml = pasta_ / "XML";                                                                      \
    const auto ini = pasta_ / "folha.ini";                                                                \
    {                                                                                                     \
      std::ofstream f(ini);                                                                               \
      f << "[Configuracao]\nPastaXMLCalculo=" << xml.string() << "\n";                                    \
    }                                                                                                     \
    ambiente_ = "FOLHA_INI=" + ini.string() + " ";                                                        \
    const std::string antes = Gravado();                                                                  \
    const teste_demo::TSaida s = Calcular(1, 2, "Simulado=2");                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                      \
    EXPECT_EQ(Gravado(), antes);                                                                          \
    pl::TnClientDataSet ds;                                                                               \
    ds.LoadFromFile((xml / "CalcEvento.xml").string());                                                   \
    std::map<int, double> liquido;                                                                        \
    for (ds.First(); !ds.Eof(); ds.Next()) {                                                              \
      EXPECT_EQ(ds.FieldByName("CodigoEmpresa")->AsInteger(), 1);                                         \
      EXPECT_EQ(ds.FieldByName("CodigoPerCalculo")->AsInteger(), 2);                                      \
      if (ds.FieldByName("CodigoEvento")->AsInteger() == 5020)                                            \
        liquido[ds.FieldByName("CodigoFuncContr")->AsInteger()] = ds.FieldByName("ValorEvento")->AsFloat(); \
    }                                                                                                     \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                       \
      if (k.Empresa != 1) continue;                                                                       \
      ASSERT_EQ(liquido.count(k.Contrato), 1u) << k.Contrato;                                             \
      /* The simulation takes the admission at the 1st of its month: contract 6,  */                     \
      /* admitted on the 16th, gets the whole month (3,000.00 less INSS 113.85 + */                      \
      /* 114.8292 + 206.12 x 12 % = 24.7344: 253.4136 -> 253.41).               */                      \
      const double esperado = k.Contrato == 6 ? 2746.59 : k.Liquido;                                      \
      EXPECT_NEAR(liquido[k.Contrato], esperado, 0.001) << k.Contrato;                                    \
    }                                                                                                     \
  }

// A calculation stopped half-way never leaves a contract half-done: a first
// calculation keeps the complete results of the contracts it finished; a
// recalculation leaves every contract with either its complete earlier
// results or its complete new ones, and says how many it recalculated; a
// contract that fails keeps its earlier results and ends the run with 1.
#define CASOS_FOLHA_DEMO_RECALCULO(Fixture)                                                                \
  /* A contract reported as an error for a salary of zero or less is       */                          \
  /* neither calculated nor recorded: it keeps every earlier result, its    */                          \
  /* period row and memory included, as any other error contract does.      */                          \
  TEST_F(Fixture, AContractWithoutAPositiveSalaryKeepsItsEarlierResults) {                                \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                     \
    auto memoria = [&] {                                                                                  \
      int n = 0;                                                                                          \
      Ler([&] {                                                                                           \
        n = pl::ExecutarSQL("SELECT COUNT(*) FROM MEMORIACALCULO WHERE CODIGOEMPRESA = 1 AND "            \
                            "CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 2")                               \
                ->Fields(0)                                                                               \
                ->AsInteger();                                                                            \
      });                                                                                                 \
      return n;                                                                                           \
    };                                                                                                    \
    const auto antes = PorContrato(1);                                                                    \
    const int memoriaAntes = memoria();                                                                   \
    ASSERT_GT(memoriaAntes, 0);                                                                           \
    for (const char* salario : {"0", "-10"}) {                                                            \
      SCOPED_TRACE(salario);                                                                              \
      Ler([&] {                                                                                           \
        pl::TTransacao t;                                                                                 \
        pl::ExecutarSQLDireto(std::string("UPDATE FUNCSALARIO SET VALORSAL = ") + salario +               \
                              " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");                        \
        t.Commit();                                                                                       \
      });                                                                                                 \
      const teste_demo::TSaida s = Calcular(1);                                                           \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                           \
      EXPECT_NE((s.Out + s.Err).find("Funcionário com salário zerado ou negativo."), std::string::npos)  \
          << s.Out << s.Err;                                                                              \
      const auto depois = PorContrato(1);                                                                 \
      ASSERT_EQ(depois.size(), antes.size());                                                             \
      EXPECT_EQ(depois.at(1), antes.at(1));                                                               \
      EXPECT_EQ(memoria(), memoriaAntes);                                                                 \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  TEST_F(Fixture, AnInterruptedCalculationLeavesEveryContractWhole) {                                     \
    /* A first calculation stopped after two contracts. */                                                \
    const pl::TnResultadoExecucao primeira = CalcularInterrompendo(1, 2);                                 \
    ASSERT_EQ(primeira.Codigo, pl::csAbortado) << primeira.Mensagem;                                      \
    EXPECT_NE(primeira.Mensagem.find("Foram calculados e gravados os resultados completos de 2 funcionários"), \
              std::string::npos)                                                                          \
        << primeira.Mensagem;                                                                             \
    const auto parcial = PorContrato(1);                                                                  \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                     \
    const auto antigo = PorContrato(1);                                                                   \
    ASSERT_EQ(antigo.size(), 7u);                                                                         \
    ASSERT_EQ(parcial.size(), 2u);                                                                        \
    for (const auto& [contrato, linhas] : parcial) EXPECT_EQ(linhas, antigo.at(contrato)) << contrato;    \
                                                                                                          \
    /* New salaries, a recalculation stopped after three contracts. */                                    \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1");  \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const pl::TnResultadoExecucao r = CalcularInterrompendo(1, 3);                                        \
    ASSERT_EQ(r.Codigo, pl::csAbortado) << r.Mensagem;                                                    \
    EXPECT_NE(r.Mensagem.find("Foram recalculados e gravados 3 funcionários; os demais funcionários mantêm " \
                              "os resultados do cálculo anterior."),                                      \
              std::string::npos)                                                                          \
        << r.Mensagem;                                                                                    \
    const auto meio = PorContrato(1);                                                                     \
    ASSERT_EQ(Calcular(1).Codigo, 0);                                                                     \
    const auto novo = PorContrato(1);                                                                     \
    ASSERT_EQ(meio.size(), 7u);                                                                           \
    int novos = 0;                                                                                        \
    for (const auto& [contrato, linhas] : meio) {                                                         \
      ASSERT_NE(antigo.at(contrato), novo.at(contrato)) << contrato;                                      \
      EXPECT_TRUE(linhas == antigo.at(contrato) || linhas == novo.at(contrato)) << contrato << "\n" << linhas; \
      novos += linhas == novo.at(contrato);                                                               \
    }                                                                                                     \
    EXPECT_EQ(novos, 3);                                                                                  \
                                                                                                          \
    /* The old salaries back, and the last contract's salary history moved */                            \
    /* after the competence: it fails and keeps its results. */                                           \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL - 100 WHERE CODIGOEMPRESA = 1");  \
      pl::ExecutarSQLDireto(                                                                              \
          "UPDATE FUNCSALARIO SET DATAINICIAL = DATE '2025-08-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7"); \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const teste_demo::TSaida falha = Calcular(1);                                                         \
    EXPECT_EQ(falha.Codigo, 1) << falha.Out << falha.Err;                                                 \
    EXPECT_NE(falha.Err.find("terminou com erros"), std::string::npos) << falha.Err;                      \
    EXPECT_TRUE(std::regex_search(falha.Out, std::regex("\\[Erro\\] \\(Empresa: 1, Contrato: 7\\)")))        \
        << falha.Out;                                                                                     \
    const auto depois = PorContrato(1);                                                                   \
    ASSERT_EQ(depois.size(), 7u);                                                                         \
    for (const auto& [contrato, linhas] : depois)                                                         \
      EXPECT_EQ(linhas, contrato == 7 ? novo.at(7) : antigo.at(contrato)) << contrato;                    \
  }                                                                                                       \
                                                                                                          \
  /* Without the INSS or the IRRF table in force the run stops before it   */                            \
  /* removes or records anything, naming the table and the competence.     */                            \
  TEST_F(Fixture, AMissingTaxTableStopsTheRunBeforeAnythingIsWritten) {                                   \
    const teste_demo::TSaida s = Calcular(2);                                                             \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                      \
    const auto calculado = PorContrato(2);                                                                \
    struct Caso {                                                                                         \
      const char* alterar;                                                                                \
      const char* desfazer;                                                                               \
      const char* mensagem;                                                                               \
    } casos[] = {                                                                                         \
        {"UPDATE FAIXAINSS SET CODIGOTABINSS = 9", "UPDATE FAIXAINSS SET CODIGOTABINSS = 1",              \
         "Tabela de INSS não cadastrada para a competência 06/2025"},                                     \
        {"UPDATE FAIXAINSS SET DATAINICIAL = DATE '2025-07-01' WHERE DATAINICIAL = DATE '2025-01-01'",    \
         "UPDATE FAIXAINSS SET DATAINICIAL = DATE '2025-01-01' WHERE DATAINICIAL = DATE '2025-07-01'",    \
         "Tabela de INSS não cadastrada para a competência 06/2025"},                                     \
        {"UPDATE FAIXAIRRF SET TIPOALIQUOTA = 9 WHERE TIPOALIQUOTA = 1",                                  \
         "UPDATE FAIXAIRRF SET TIPOALIQUOTA = 1 WHERE TIPOALIQUOTA = 9",                                  \
         "Tabela de IRRF não cadastrada para a competência 06/2025"},                                     \
    };                                                                                                    \
    for (const Caso& c : casos) {                                                                         \
      SCOPED_TRACE(c.alterar);                                                                            \
      Ler([&] {                                                                                           \
        pl::TTransacao t;                                                                                 \
        pl::ExecutarSQLDireto(c.alterar);                                                                 \
        t.Commit();                                                                                       \
      });                                                                                                 \
      const teste_demo::TSaida f = Calcular(2);                                                           \
      EXPECT_EQ(f.Codigo, 1) << f.Err;                                                                    \
      EXPECT_NE(f.Err.find(c.mensagem), std::string::npos) << f.Err;                                     \
      EXPECT_EQ(PorContrato(2), calculado);                                                               \
      Ler([&] {                                                                                           \
        pl::TTransacao t;                                                                                 \
        pl::ExecutarSQLDireto(c.desfazer);                                                                \
        t.Commit();                                                                                       \
      });                                                                                                 \
    }                                                                                                     \
  }

// The monthly provisions as a clerk runs them after each month's payroll:
// the 13th-salary provision and the vacation provision in days of May and
// June 2025 of both companies, a dismissal on 20/06 before June's
// provisions, and June's provisions run again. Worked by hand:
// - 13th salary: the salary / 12 per twelfth earned (15 days make one);
//   May 5 twelfths, its month a twelfth and the months before it the
//   adjustment; June the balance of May carried with one twelfth more;
//   dismissed in June the provision closes (balance 0).
// - vacation in days: 2.5 days per twelfth of the open acquisition period,
//   balance salary / 30 x days, one-third of it, the employer INSS on both
//   at 20 % + RAT x FAP + 5.8 % (26.8 % trading company, 28.8 % industrial),
//   FGTS 8 % (apprentice 2 %). 1/1: 4,850.00 / 30 x 10 = 1,616.67, 538.89,
//   2,155.56 x 26.8 % = 577.69, x 8 % = 172.44; in June 12.5 days.
//   1/2's period ends on 14/06: it keeps its 30 days and the next period
//   starts with one twelfth (3,900.00 / 30 x 2.5 = 325.00).
// Refusals from the command line on the demo: per case the line, the exit
// code, a fragment of the message and the tables that must stay as they
// were (a case may set a calculation mark first and clear it after).
#define CASOS_FOLHA_DEMO_RECUSAS(Fixture)                                                                  \
  TEST_F(Fixture, RefusedCommandsEndWithTheirCodeAndChangeNoRow) {                                        \
    const std::string proximo = std::to_string(pl::YearOf(pl::DataAtual()) + 1);                         \
    const std::string criar = "run TnMoxDPCriarPeriodoCalculoAutomatico pCompetencia=09/2025 --yes ";     \
    /* The files some rows give: bands, sheets and grid rows past a bound or naming what does not exist. */ \
    auto arquivo = [&](const char* nome, const std::string& texto) {                                      \
      const std::string caminho = (pasta_ / nome).string();                                               \
      std::ofstream(caminho, std::ios::binary) << texto;                                                  \
      return caminho;                                                                                     \
    };                                                                                                    \
    const std::string bandaMaior = arquivo("banda-maior.csv", "Inicial;Final;ValorSal\n0;20000;99.999.999,99\n"); \
    const std::string bandaNegativa = arquivo("banda-negativa.csv", "Inicial;Final;ValorSal\n0;20000;-10.000,00\n"); \
    const std::string faixaMaior =                                                                        \
        arquivo("faixa-maior.csv", "SalInicial;SalFinal;PercSal;ValorSal\n0;20000;0;99.999.999,99\n");    \
    const std::string faixaVazia = arquivo("faixa-vazia.csv", "SalInicial;SalFinal;PercSal\n50000;60000;10\n"); \
    const std::string horas = "Contrato;Nome;20\r\n;;H\r\nContrato;Nome;Horas\r\n";                           \
    const std::string horasCelula = arquivo("horas-celula.csv", horas + "1;Ana;745\r\n");                  \
    const std::string horasSoma = arquivo("horas-soma.csv", horas + "1;Ana;400\r\n1;Ana;400\r\n");        \
    /* 744,30 hours is past the 744:00 a month holds, however whole hours would compare. */               \
    const std::string horasFracao = arquivo("horas-fracao.csv", horas + "1;Ana;744,30\r\n");               \
    const std::string milesimos = arquivo("milesimos.csv", "Contrato;Nome;40\r\n;;V\r\nContrato;Nome;Valor\r\n" \
                                                           "1;Ana;1.234,567\r\n");                          \
    const std::string lctoVazio = arquivo("lcto-vazio.csv", "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;"          \
                                                            "CODIGOPROFTIPOAULA;VALOREVENTO\n1;01/06/2025;40;0;\n"); \
    const std::string lctoMilesimos = arquivo("lcto-milesimos.csv", "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;"  \
                                                                    "CODIGOPROFTIPOAULA;VALOREVENTO\n"       \
                                                                    "1;01/06/2025;40;0;1.234,567\n");         \
    const std::string salarioVazio = arquivo("salario-vazio.csv", "CodigoFuncContr;CodigoMotivo;VALORSAL\n5;1;\n"); \
    const std::string salarioMilesimos =                                                                  \
        arquivo("salario-milesimos.csv", "CodigoFuncContr;CodigoMotivo;VALORSAL\n5;1;1.234,567\n");       \
    const std::string faixaSemReajuste = arquivo("faixa-sem-reajuste.csv", "SalInicial;SalFinal;PercSal\n0;3000;\n" \
                                                                           "3000,01;20000;5\n");             \
    const std::string faixaCerta = arquivo("faixa-certa.csv", "SalInicial;SalFinal;PercSal\n0;20000;5\n");   \
    const std::string lcto = "run TnMoxDPLctoEvento pCodigoTipoCalc=1 pCompetIni=06/2025 pCompetFim=06/2025 " \
                             "pCodigoEmpresa=1 --botao actGravar --yes --grade ";                         \
    const std::string salarios = "run TnMoxDPLancSalario --selecao CodigoEmpresa=1 pDataOpcao=01/07/2025 "   \
                                 "pCodigoEmpresa=1 --botao actGravar --yes --grade SALARIOS=";             \
    const std::string horasGrade = arquivo(                                                               \
        "horas-grade.csv", "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;REFEREVENTO;VARIAVEL\n" \
                           "1;01/06/2025;20;0;44641;1\n");                                                 \
    auto afastamento = [&](const char* nome, const char* linha) {                                         \
      return "run TnMoxDPLctoAfast pCompetIni=02/2025 pCompetFim=02/2025 pCodigoEmpresa=1 --grade " +     \
             arquivo(nome, std::string("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ;CODIGOSIT;DATATERMINO\n") + \
                               linha + "\n") +                                                              \
             " --botao actGravar --yes";                                                                  \
    };                                                                                                    \
    const std::string painel = "run TnmoxDPEventoVarMultiplo --selecao CodigoEmpresa=1 --selecao "        \
                               "CodigoPerCalculo=2 CodigoEmpresa=1 ";                                     \
    const std::string reajuste = "run TnMoxDPWizardReajustePercent pTipoReajuste=1 pData=01/08/2025 "     \
                                 "pCodigoMotivo=1 pEmpresas=1 pOndeAtu=1 --botao "                        \
                                 "nActEfetivarReajustesIntervalo --yes --grade cdsIntervalo=";            \
    const std::string tabSalPerc = "run TnMoxDpTabSalPerc Data=01/08/2025 CodigoMotivo=1 TipoReajuste=1 " \
                                   "OndeAtu=1 Empresas=1 --yes Faixas=@";                                 \
    struct Caso {                                                                                         \
      std::string linha;                                                                                  \
      int codigo;                                                                                         \
      std::string trecho;                                                                                 \
      std::vector<std::string> tabelas;                                                                   \
      bool marcada = false; /* company 1 held by another run meanwhile */                                \
    };                                                                                                    \
    const Caso casos[] = {                                                                                \
        {"run TnMoxDPTrocarFunc --selecao CodigoEmpresa=1 CodigoFuncContr=1 CodigoFuncContrDest=901 --yes", \
         1, "Há outro usuário efetuando cálculo na empresa neste momento. Usuário: 9-",                   \
         {"FUNCCONTRATO", "CALCULOEVENTO"}, true},                                                       \
        {"run TnMoxDPExcluirFunc --selecao CodigoEmpresa=1 CodigoFuncContr=1 --yes", 1,                   \
         "Empresas: [1]. Operação abortada: nada foi alterado.", {"FUNCCONTRATO", "CALCULOEVENTO"}, true}, \
        {"run TnMoxDPTrocarFunc --selecao CodigoEmpresa=1 CodigoFuncContr=1 CodigoFuncContrDest=-1 --yes", \
         2, "Código de Contrato Inválido!", {"FUNCCONTRATO"}},                                        \
        {"run TnMoxDPEventoFixoMultiplo Tipo=2 AtualizarIncluir=1 PercentualAumento=-150 Eventos=40 "     \
         "Empresas=1 --yes", 2, "Percentual Aumento inválido (-150): informe de 0 a 1000%.", {"EVENTOFIXO"}}, \
        {"run TnmoxDPEventoVarMultiplo --selecao CodigoEmpresa=1 Tipo=1 Eventos=40 ValorRef=5 "           \
         "AtualizarIncluir=1 --yes", 4, "exige a seleção de CodigoPerCalculo: informe --selecao "       \
         "CodigoPerCalculo=...", {"EVENTOVARIAVEL"}},                                                   \
        {"run TnmoxDPEventoVarMultiplo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=99 Tipo=1 "   \
         "Eventos=40 ValorRef=5 AtualizarIncluir=1 --yes", 2, "Período de cálculo 99 não cadastrado na empresa 1.", \
         {"EVENTOVARIAVEL"}},                                                                         \
        {"run TnmoxDPEventoVarExclui Ano=" + proximo + " pCodigoEmpresa=1 --yes", 2,                      \
         "Ano " + proximo + " inválido: informe um ano de 1900 a", {"EVENTOVARIAVEL", "FERIASMOVIM"}}, \
        {criar + "pCodigoTipoCalc=999 pEmpresas=1", 2, "Tipo de cálculo 999 não existe.", {"PERIODOCALCULO"}}, \
        {criar + "pCodigoTipoCalc=8 pEmpresas=1 pDataPagamento=31/02/2025", 2,                            \
         "Data de Pagamento inválida: \"31/02/2025\"", {"PERIODOCALCULO"}},                            \
        {criar + "pCodigoTipoCalc=8 pEmpresas=1 pDiaPagamento=40", 2,                                      \
         "Dia de Pagamento inválido: \"40\" (informe de 1 a 31)", {"PERIODOCALCULO"}},                 \
        {criar + "pCodigoTipoCalc=1 pEmpresas=77", 2, "Empresa(s) não cadastrada(s): 77.", {"PERIODOCALCULO"}}, \
        /* An update's percentage, as the fixed-event panel bounds it. */                                 \
        {painel + "Tipo=2 AtualizarIncluir=1 Eventos=40 PercentualAumento=100.000.000,00 --yes", 2,       \
         "Percentual Aumento inválido (", {"EVENTOVARIAVEL"}},                                            \
        {painel + "Tipo=2 AtualizarIncluir=1 Eventos=40 PercentualAumento=1.000,01 --yes", 2,              \
         "informe de 0 a 1000%.", {"EVENTOVARIAVEL"}},                                                    \
        /* Hours (minutes on the command line) by what a month holds, wherever typed. */                  \
        {painel + "Tipo=1 AtualizarIncluir=2 Funcs=1 Eventos=20 ValorRef=44.641 --yes", 2,                \
         "Evento 20: a referência seria 44.641,00 minutos, que passa de 744:00 horas (44.640 minutos), o " \
         "que um mês comporta. Nada foi lançado.", {"EVENTOVARIAVEL"}},                                    \
        {"run TnMoxDPEventoFixoMultiplo Tipo=1 AtualizarIncluir=2 Eventos=20 ValorRef=44.641 Empresas=1 "   \
         "Funcs=1 CompetInicial=06/2025 --yes", 2,                                                         \
         "Evento 20: a referência seria 44.641,00 minutos, que passa de 744:00 horas", {"EVENTOFIXO"}},   \
        {"run TnMoxDPLctoEvento pCodigoTipoCalc=1 pCompetIni=06/2025 pCompetFim=06/2025 pCodigoEmpresa=1 "  \
         "--grade " + horasGrade + " --botao actGravar --yes", 2,                                         \
         "Valor inválido para a coluna ReferEvento do evento 20 (de horas): \"44.641,00\" minutos passa de " \
         "744:00 horas", {"CALCULOEVENTO", "EVENTOVARIAVEL", "FUNCPERCALCULO"}},                          \
        {"run TnmoxDPImportacaoEventosVariaveis CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + horasCelula + \
         " --yes", 1, "coluna 3 da planilha tem \"745\" horas, que passa de 744:00 horas, o que um mês "    \
         "comporta.", {"EVENTOVARIAVEL"}},                                                                \
        {"run TnmoxDPImportacaoEventosVariaveis CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + horasFracao + \
         " --yes", 1, "coluna 3 da planilha tem \"744,30\" horas, que passa de 744:00 horas, o que um mês "  \
         "comporta.", {"EVENTOVARIAVEL"}},                                                                \
        /* Thousandths are refused where typed, never rounded to cents. */                                \
        {"run TnmoxDPImportacaoEventosVariaveis CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + milesimos +   \
         " --yes", 1, "coluna 3 da planilha tem \"1.234,567\", com mais de 2 casas decimais, que o sistema " \
         "arredondaria: informe até 2 (como em 1.234,56).", {"EVENTOVARIAVEL"}},                           \
        {lcto + lctoMilesimos, 2, "linha 2: Valor inválido para a coluna ValorEvento (decimal): "           \
         "\"1.234,567\" tem mais de 2 casas decimais", {"CALCULOEVENTO", "EVENTOVARIAVEL", "FUNCPERCALCULO"}}, \
        {salarios + salarioMilesimos, 2, "linha 2: Valor inválido para a coluna VALORSAL (decimal): "        \
         "\"1.234,567\" tem mais de 2 casas decimais", {"FUNCSALARIO"}},                                    \
        /* An empty cell where the row's amount is due. */                                                \
        {lcto + lctoVazio, 2, "linha 2: as colunas ValorEvento e ReferEvento estão vazias (ou faltam no "   \
         "arquivo)", {"CALCULOEVENTO", "EVENTOVARIAVEL", "FUNCPERCALCULO"}},                               \
        {salarios + salarioVazio, 2, "linha 2: a coluna VALORSAL está vazia (ou falta no arquivo)",          \
         {"FUNCSALARIO"}},                                                                                \
        {reajuste + faixaSemReajuste, 2, "Parâmetro PercSal: Faixa 1 (0,00 a 3.000,00): informe o "          \
         "percentual ou o valor do reajuste", {"REAJUSTESALCONF"}},                                        \
        /* The wizard's processing group, checked as every screen's. */                                  \
        {reajuste + faixaCerta + " pCodigoGrupoProc=-1", 2,                                               \
         "Parâmetro pCodigoGrupoProc: Grupo Processamento: nenhuma empresa no grupo de processamento -1",  \
         {"REAJUSTESALCONF"}},                                                                            \
        {"run TnmoxDPImportacaoEventosVariaveis CodigoEmpresa=1 CodigoPerCalculo=2 NomeArq=" + horasSoma +   \
         " --yes", 1, "(linhas 4 e 5) somam 800:00 horas, que passa de 744:00 horas (44.640 minutos)",     \
         {"EVENTOVARIAVEL"}},                                                                             \
        /* What a band gives, refused as the wizard refuses it, naming the band's column; a negative */   \
        /* salary told as it is, not as the floor that lifts it. */                                       \
        {tabSalPerc + bandaMaior, 2,                                                                       \
         "Parâmetro ValorSal: Faixa 1 (0,00 a 20.000,00): no contrato 1 da empresa 1, o salário passaria " \
         "de 4.850,00 a 100.004.849,99, acima do maior aceito (99.999.999,99). Corrija a faixa; nada foi " \
         "gravado.", {"REAJUSTESALCONF", "FUNCSALARIO"}},                                                  \
        {tabSalPerc + bandaNegativa, 2,                                                                    \
         "o salário passaria de 4.850,00 a -5.150,00: o salário reajustado tem de ser maior que zero",    \
         {"REAJUSTESALCONF", "FUNCSALARIO"}},                                                              \
        {reajuste + faixaMaior, 2,                                                                         \
         "Parâmetro ValorSal: Faixa 1 (0,00 a 20.000,00): no contrato 1 da empresa 1, o salário passaria " \
         "de 4.850,00 a 100.004.849,99", {"REAJUSTESALCONF"}},                                             \
        {reajuste + faixaVazia, 1,                                                                         \
         "Nenhum dos 7 salário(s) da seleção está nas faixas informadas (de 50.000,00 a 60.000,00): "     \
         "nenhum reajuste foi gerado.", {"REAJUSTESALCONF"}},                                              \
        /* An effect with nothing pending is nothing done. */                                            \
        {"run TnMoxDPReajustePercentRascunho --botao nActEfetivarReajustesRascunho --yes", 1,              \
         "Nenhum reajuste pendente de efetivação no rascunho: nada foi efetivado.",                       \
         {"FUNCSALARIO", "REAJUSTESALCONF"}},                                                              \
        /* Every code of an absence names a row, and it ends on or after its start. */                    \
        {afastamento("af-sit.csv", "1;2;10/02/2025;1;999;12/02/2025"), 2, "linha 2: Situação 999 não "    \
         "cadastrada.", {"AFASTAMENTO"}},                                                                 \
        {afastamento("af-contrato.csv", "1;99;10/02/2025;1;10;12/02/2025"), 2,                              \
         "linha 2: Contrato 99 não cadastrado na empresa 1.", {"AFASTAMENTO"}},                            \
        {afastamento("af-datas.csv", "1;2;10/02/2025;1;10;05/02/2025"), 2,                                  \
         "linha 2: A data de término (05/02/2025) é anterior à do afastamento (10/02/2025).",             \
         {"AFASTAMENTO"}},                                                                                \
    };                                                                                                    \
    auto despejo = [&](const std::string& tabela) {                                                       \
      std::vector<std::string> linhas;                                                                    \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL("SELECT * FROM " + tabela);                                             \
        for (ds->First(); !ds->Eof(); ds->Next()) {                                                       \
          std::string l;                                                                                  \
          for (int i = 0; i < ds->FieldCount(); ++i) l += ds->Fields(i)->AsString() + "|";                \
          linhas.push_back(l);                                                                            \
        }                                                                                                 \
      });                                                                                                 \
      std::sort(linhas.begin(), linhas.end());                                                            \
      return linhas;                                                                                      \
    };                                                                                                    \
    for (const Caso& c : casos) {                                                                         \
      SCOPED_TRACE(c.linha);                                                                              \
      /* the other run: on PostgreSQL its mark taken through a session of its own, kept open; */          \
      /* the embedded Firebird opens the file in one process only: a mark of another machine. */          \
      std::unique_ptr<pl::TnDMConexao> outra;                                                             \
      std::unique_ptr<TnControleCalculo> calculo;                                                         \
      auto marcar = [&](const char* texto) {                                                              \
        Ler([&] {                                                                                         \
          pl::TTransacao t;                                                                               \
          pl::ExecutarSQLDireto(texto);                                                                   \
          t.Commit();                                                                                     \
        });                                                                                               \
      };                                                                                                  \
      const bool fb = Tipo() == pl::TTipoCon::FireBird;                                                   \
      if (c.marcada && fb)                                                                                \
        marcar("UPDATE CFGEMPRESAMOX SET CODIGOUSUARIOCALCULANDO = 9, USUARIOSISTEMACALCULANDO = 'bia', " \
               "MAQUINACALCULANDO = 'outra-maquina', PROCESSOCALCULANDO = 4242 WHERE CODIGOEMPRESA = 1"); \
      if (c.marcada && !fb) {                                                                             \
        outra = std::make_unique<pl::TnDMConexao>(cfg_);                                                  \
        outra->SetUsuario(9, "Bia");                                                                      \
        const pl::TConexaoDaThread sessao(outra.get());                                                   \
        calculo = std::make_unique<TnControleCalculo>("1");                                               \
        ASSERT_TRUE(calculo->GravarEmpresas(800000).empty());                                             \
      }                                                                                                   \
      std::vector<std::vector<std::string>> antes;                                                        \
      for (const std::string& t : c.tabelas) antes.push_back(despejo(t));                                 \
      const teste_demo::TSaida s = Rodar(c.linha + " --db " + Especificacao());                           \
      EXPECT_EQ(s.Codigo, c.codigo) << s.Out << s.Err;                                                    \
      EXPECT_NE((s.Out + s.Err).find(c.trecho), std::string::npos) << s.Out << s.Err;                     \
      for (std::size_t i = 0; i < c.tabelas.size(); ++i)                                                  \
        EXPECT_EQ(despejo(c.tabelas[i]), antes[i]) << c.tabelas[i];                                       \
      if (calculo) {                                                                                      \
        const pl::TConexaoDaThread sessao(outra.get());                                                   \
        calculo->LiberarEmpresas();                                                                       \
        calculo.reset();                                                                                  \
      }                                                                                                   \
      outra.reset();                                                                                      \
      if (c.marcada && fb)                                                                                \
        marcar("UPDATE CFGEMPRESAMOX SET CODIGOUSUARIOCALCULANDO = NULL, USUARIOSISTEMACALCULANDO = NULL, " \
               "MAQUINACALCULANDO = NULL, PROCESSOCALCULANDO = NULL");                                    \
    }                                                                                                     \
  }                                                                                                      \
                                                                                                         \
  /* A screen's help without the database: the help, then what is missing, not a bare failure. */        \
  TEST_F(Fixture, ScreenHelpWithoutDatabaseSaysToGiveIt) {                                               \
    const teste_demo::TSaida s = Rodar("run TnmoxDPCalculo --help");                                     \
    EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                            \
    EXPECT_NE(s.Out.find("Uso: folha run"), std::string::npos) << s.Out;                                 \
    EXPECT_NE(s.Err.find("os parâmetros da tela TnmoxDPCalculo só podem ser listados com o banco de dados"),\
              std::string::npos)                                                                         \
        << s.Err;                                                                                        \
    EXPECT_NE(s.Err.find("informe --db (ou --ini)"), std::string::npos) << s.Err;                        \
    const teste_demo::TSaida comBanco = Rodar("run TnmoxDPCalculo --help --db " + Especificacao());      \
    EXPECT_EQ(comBanco.Codigo, 0) << comBanco.Err;                                                       \
    EXPECT_NE(comBanco.Out.find("Funcs "), std::string::npos) << comBanco.Out;                           \
  }

#define CASOS_FOLHA_DEMO_PROVISOES(Fixture)                                                                \
  TEST_F(Fixture, TheMonthlyProvisionsCarryTheirBalancesIntoJune) {                                       \
    auto rodar = [&](int periodo) {                                                                       \
      for (int empresa : {1, 2}) {                                                                        \
        const teste_demo::TSaida s = Calcular(empresa, periodo);                                          \
        ASSERT_EQ(s.Codigo, 0) << "empresa " << empresa << ", período " << periodo << "\n" << s.Err;      \
      }                                                                                                   \
    };                                                                                                    \
    for (int periodo : {1, 9, 10}) rodar(periodo);                                                         \
    const auto maio = Provisoes("2025-05-01");                                                            \
    rodar(2);                                                                                             \
    /* Contract 2/2 dismissed on 20/06, its termination paid on 27/06, in */                             \
    /* place of the demo's resignation of August.                          */                             \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      for (const char* tabela : {"RECIBOFERIAS", "FUNCAVISOPREVIO", "RESCISAO"})                          \
        pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela +                                      \
                              " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 2");                        \
      pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-06-20' WHERE CODIGOEMPRESA = 2 " \
                            "AND CODIGOFUNCCONTR = 2");                                                   \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "  \
          "TIPORESCISAO) VALUES (2, 2, 0, DATE '2025-06-20', DATE '2025-06-27', 1)");                     \
      t.Commit();                                                                                         \
    });                                                                                                   \
    for (int periodo : {11, 12}) rodar(periodo);                                                            \
    const auto junho = Provisoes("2025-06-01");                                                           \
    struct Caso {                                                                                         \
      const char* chave;                                                                                  \
      const char* maio;                                                                                   \
      const char* junho;                                                                                  \
    } casos[] = {                                                                                         \
        {"13 1/1", "5 404.17 1616.67 2020.83", "6 404.17 0.00 2425.00"},                                   \
        {"13 1/4", "5 126.50 506.00 632.50", "6 126.50 0.00 759.00"},                                      \
        {"13 1/6", nullptr, "1 250.00 0.00 250.00"},                                                       \
        {"13 2/2", "5 175.00 700.00 875.00", "6 0.00 0.00 0.00"},                                          \
        {"13 2/4", "5 1000.00 4000.00 5000.00", "6 1000.00 0.00 6000.00"},                                 \
        {"FD 1/1 2025-02-01", "4 10.00 1616.67 538.89 577.69 172.44",                                      \
         "5 12.50 2020.83 673.61 722.11 215.56"},                                                         \
        {"FD 1/2 2024-06-15", "12 30.00 3900.00 1300.00 1393.60 416.00",                                   \
         "12 30.00 3900.00 1300.00 1393.60 416.00"},                                                      \
        {"FD 1/2 2025-06-15", nullptr, "1 2.50 325.00 108.33 116.13 34.67"},                               \
        {"FD 1/4 2024-08-01", "10 25.00 1265.00 421.67 452.03 33.73",                                      \
         "11 27.50 1391.50 463.83 497.23 37.11"},                                                         \
        {"FD 1/6 2025-06-16", nullptr, "1 2.50 250.00 83.33 89.33 26.67"},                                 \
        /* the month of 2/2's dismissal closes its provision (the */                                       \
        /* termination pays the proportional vacation) */                                                  \
        {"FD 2/2 2025-05-02", "1 2.50 175.00 58.33 67.20 18.67", "2 0.00 0.00 0.00 0.00 0.00"},            \
        /* vested periods not yet taken (their receipts start in July) */                                  \
        /* stay owed whole, at the current salary, with the employer's */                                  \
        /* 26.8 % (company 2: 28.8 %) and FGTS 8 % */                                                      \
        {"FD 1/1 2024-02-01", "12 30.00 4850.00 1616.67 1733.07 517.33",                                   \
         "12 30.00 4850.00 1616.67 1733.07 517.33"},                                                       \
        {"FD 1/7 2024-03-01", "12 30.00 3160.00 1053.33 1129.17 337.07",                                   \
         "12 30.00 3160.00 1053.33 1129.17 337.07"},                                                       \
        {"FD 2/1 2024-04-02", "12 30.00 6200.00 2066.67 2380.80 661.33",                                   \
         "12 30.00 6200.00 2066.67 2380.80 661.33"},                                                       \
        {"FD 2/4 2025-01-07", "5 12.50 5000.00 1666.67 1920.00 533.33",                                    \
         "6 15.00 6000.00 2000.00 2304.00 640.00"},                                                       \
    };                                                                                                    \
    for (const Caso& k : casos) {                                                                         \
      SCOPED_TRACE(k.chave);                                                                              \
      if (k.maio == nullptr)                                                                              \
        EXPECT_EQ(maio.count(k.chave), 0u);                                                               \
      else                                                                                                \
        EXPECT_EQ(maio.count(k.chave) ? maio.at(k.chave) : "", k.maio);                                   \
      EXPECT_EQ(junho.count(k.chave) ? junho.at(k.chave) : "", k.junho);                                  \
    }                                                                                                     \
    /* Every contract of the two companies has its rows: 11 in May (1/6 */                                \
    /* admitted in June), 12 in June; one row per period still owed: the */                              \
    /* open one and, for 1/1, 1/7 and 2/1, the vested one.              */                               \
    int d13 = 0, fd = 0;                                                                                  \
    for (const auto& [chave, linha] : junho) (chave.rfind("13", 0) == 0 ? d13 : fd)++;                    \
    EXPECT_EQ(d13, 12);                                                                                   \
    EXPECT_EQ(fd, 16);                                                                                    \
    EXPECT_EQ(maio.size(), 25u);                                                                          \
    /* The FGTS of the 13th salary comes from the 13th salary's own FGTS   */                             \
    /* event (8 %, apprentice 2 %, of the whole 13th salary) by the same    */                            \
    /* twelfths: 1/1 4,850.00 x 8 % = 388.00 / 12 x 5 = 161.67, x 6 =        */                           \
    /* 194.00; 1/4 1,518.00 x 2 % = 30.36 / 12 x 5 = 12.65, x 6 = 15.18;      */                          \
    /* 2/4 12,000.00 x 8 % = 960.00 / 12 x 5 = 400.00, x 6 = 480.00; 1/6     */                           \
    /* 3,000.00 x 8 % = 240.00 / 12 x 1 = 20.00; 2/2 dismissed: 0.00.        */                           \
    auto fgts13 = [&](const char* compet) {                                                               \
      std::map<std::string, std::string> r;                                                               \
      Ler([&] {                                                                                           \
        auto ds = pl::ExecutarSQL(                                                                        \
            std::string("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, SALDOFGTS FROM PROVISAO13 WHERE COMPET = " \
                        "DATE '") +                                                                       \
            compet + "'");                                                                                \
        for (ds->First(); !ds->Eof(); ds->Next()) {                                                       \
          char b[32];                                                                                     \
          std::snprintf(b, sizeof b, "%.2f", ds->Fields(2)->AsFloat());                                   \
          r[ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString()] = b;                             \
        }                                                                                                 \
      });                                                                                                 \
      return r;                                                                                           \
    };                                                                                                    \
    const auto fgtsMaio = fgts13("2025-05-01");                                                           \
    const auto fgtsJunho = fgts13("2025-06-01");                                                          \
    const std::map<std::string, std::string> esperadoMaio = {                                             \
        {"1/1", "161.67"}, {"1/4", "12.65"}, {"2/4", "400.00"}};                                          \
    const std::map<std::string, std::string> esperadoJunho = {                                            \
        {"1/1", "194.00"}, {"1/4", "15.18"}, {"1/6", "20.00"}, {"2/2", "0.00"}, {"2/4", "480.00"}};       \
    for (const auto& [contrato, valor] : esperadoMaio)                                                    \
      EXPECT_EQ(fgtsMaio.count(contrato) ? fgtsMaio.at(contrato) : "", valor) << "maio " << contrato;     \
    for (const auto& [contrato, valor] : esperadoJunho)                                                   \
      EXPECT_EQ(fgtsJunho.count(contrato) ? fgtsJunho.at(contrato) : "", valor) << "junho " << contrato;  \
    /* June run again: the same rows, one per key, May's untouched. */                                    \
    for (int periodo : {11, 12}) rodar(periodo);                                                            \
    EXPECT_EQ(Provisoes("2025-06-01"), junho);                                                            \
    EXPECT_EQ(Provisoes("2025-05-01"), maio);                                                             \
  }                                                                                                       \
                                                                                                          \
  /* A simulation of kind 2 of May's 13th-salary provision: each contract */                             \
  /* of the company in the provision snapshot, nothing recorded.          */                             \
  TEST_F(Fixture, AnXMLSimulationOfThe13thSalaryProvisionWritesTheSnapshotAndRecordsNothing) {           \
    ASSERT_EQ(Calcular(1, 1).Codigo, 0);                                                                  \
    const auto xml = pasta_ / "XML";                                                                      \
    const auto ini = pasta_ / "folha.ini";                                                                \
    {                                                                                                     \
      std::ofstream f(ini);                                                                               \
      f << "[Configuracao]\nPastaXMLCalculo=" << xml.string() << "\n";                                    \
    }                                                                                                     \
    ambiente_ = "FOLHA_INI=" + ini.string() + " ";                                                        \
    const std::string antes = Gravado();                                                                  \
    const teste_demo::TSaida s = Calcular(1, 9, "Simulado=2");                                            \
    ASSERT_EQ(s.Codigo, 0) << s.Err;                                                                      \
    EXPECT_EQ(Gravado(), antes);                                                                          \
    EXPECT_TRUE(Provisoes("2025-05-01").empty());                                                         \
    pl::TnClientDataSet ds;                                                                               \
    ds.LoadFromFile((xml / "CalcProv13.xml").string());                                                   \
    std::vector<int> contratos;                                                                           \
    for (ds.First(); !ds.Eof(); ds.Next()) {                                                              \
      EXPECT_EQ(ds.FieldByName("CodigoEmpresa")->AsInteger(), 1);                                         \
      contratos.push_back(ds.FieldByName("CodigoFuncContr")->AsInteger());                                \
    }                                                                                                     \
    /* Contract 6 is admitted in June. */                                                                 \
    EXPECT_EQ(contratos, (std::vector<int>{1, 2, 3, 4, 5, 7}));                                           \
  }

}  // namespace teste_demo

// Every personnel-notification check switched on for the run, with driving
// licences that expire in July and the day lists that reach June: the run
// lists the checks' rows in its notice tree, each under its check's title,
// and no check is left that only says it is not available.
#define CASOS_FOLHA_DEMO_NOTIFICACOES(Fixture)                                                             \
  TEST_F(Fixture, EveryNotificationCheckRunsOverTheDemoPayroll) {                                         \
    Ler([] {                                                                                              \
      pl::TTransacao t;                                                                                   \
      pl::ExecutarSQLDireto("DELETE FROM MOXNOTIFICACAOEMP");                                             \
      pl::ExecutarSQLDireto("DELETE FROM MOXNOTIFICACAO");                                                \
      pl::ExecutarSQLDireto(                                                                              \
          "INSERT INTO MOXNOTIFICACAO (CODIGOMOXNOTIFICACAO, NOTFERIAS, NOTFERIASQTDDIASANTES, "          \
          "NOTBASEAVISOS, NOTPERIODOSAVISAR, NOTAVISAPROGFERIAS, NOTVENCCONTRATEXP, NOTCONSIDCONTARTOEXP, " \
          "NOTHISTEFETIVACAO, NOTVENCCNH, NOTCNHQTDDIASANTES, NOTCNHCONTNUADA, NOTVENCEXAMEMED, "         \
          "NOTEXAMEPERIODICOS, NOTEXAMEQTDDIASANTES, NOTEXAMERETTRABALHO, NOTEXAMEMUDFUNCAO, "            \
          "NOTEXAMECONTINUADO, NOTFALTADOC, NOTVACINFREQ, NOTEVENTOCALC, NOTESTABILIDADE, "               \
          "NOT30ANTESDATABASE, NOTFERIASDOBRO, NOTAVISOPREVIOPROP, NOTPERIODOSCONFLIT, NOTRETAFAST, "     \
          "NOTRETAFASTQTDDIASANTES, NOTDEBITOFOLHA, NOTVALIDADESEGUROVIDA, NOTSEGVIDAQTDDIASANTES, "       \
          "NOTSEGVIDACONTINUADA, NOTPROGFERIASQTDDIASANTES, NOTVENCONTEXPQTDDIASANTES, NOTAVISOPREVIO, "  \
          "NOTAVISOPREVIOQTDDIASANTES, NOTAVISOPREVIORESCISAOCALC, NOTDATASINDICATOCATEG, "               \
          "NOTDATASINDCATQTDDIASANTES) VALUES (1, '123', '0..30', '1', '2', '123', '123', '3', '123', "    \
          "'123', '30', '1', '123', '1', '0..30', '1', '1', '1', '123', '1', '1', '1', '1', '0', '1', 1, " \
          "'123', '0..30', '123', '123', '0..30', '1', '0..30', '0..30', '123', '0..30', '1', '123', "    \
          "'0..30')");                                                                                    \
      pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET VALIDCNH = DATE '2025-07-10', CNHFUNC = '12345678900', " \
                            "CATEGCNH = 'B'");                                                            \
      t.Commit();                                                                                         \
    });                                                                                                   \
    const std::string avisos = CalcularNoProcesso("1;2");                                                 \
    EXPECT_EQ(avisos.find("não disponível ainda"), std::string::npos) << avisos;                          \
    EXPECT_NE(avisos.find("Carteira de Habilitação"), std::string::npos) << avisos;                      \
    EXPECT_NE(avisos.find("Categoria CNH: B | Número CNH: 12345678900"), std::string::npos) << avisos;    \
    EXPECT_NE(avisos.find("Data Validade: 10/07/2025"), std::string::npos) << avisos;                     \
    EXPECT_NE(avisos.find("Nome Empregado: "), std::string::npos) << avisos;                              \
    EXPECT_EQ(Resultados().size(), std::size(teste_demo::kCasosDemo)) << avisos;                          \
  }

