#pragma once
// The SEFIP worker cursor over histories and complementary terminations: the
// rows per payment date, the sums of each row, the jobs, work cards and
// exposure of the period's end, and who of the dismissed is still declared.
#include <algorithm>
#include <string>
#include <vector>

#include "wagebase/tests/SefipTrabalhadorCasos.h"

namespace teste_sefip {

namespace {

// "contract:payment date:monthly base:CBO:work card:agent" of each row, sorted.
std::vector<std::string> LinhasDoCursor(pl::TnClientDataSet& c) {
  std::vector<std::string> r;
  for (c.First(); !c.Eof(); c.Next())
    r.push_back(c.FieldByName("CODIGOFUNCCONTR")->AsString() + ":" +
                (c.FieldByName("DATAPGTORESCCOMPL")->IsNull()
                     ? std::string("-")
                     : pl::FormatDateTime("yyyy-mm-dd", c.FieldByName("DATAPGTORESCCOMPL")->AsDateTime())) +
                ":" + pl::FormatFloat("0.00", c.FieldByName("BASEFGTSNORM")->AsFloat()) + ":" +
                pl::Trim(c.FieldByName("CBO")->AsString()) + ":" + pl::Trim(c.FieldByName("NUMEROCTPS")->AsString()) +
                ":" + pl::Trim(c.FieldByName("AGENTENOCIVO")->AsString()));
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

// 10: two complementary terminations paid on one day (one row, the sums
// once); 15: two paid on two days (two rows, each with both work rows); 13:
// two without a payment date (one row). Dismissed in January: 16 paid in the
// range of the aggregating period, 17 paid in the month, 18 neither, 19 with
// only its second termination of one payment date in that range. 16 and 17
// also have histories with rows after the period's end.
TEST_P(SefipTrabalhadores, CursorPorDataDePagamentoDasRescisoesComplementares) {
  const Variant nulo = Variant::Null();
  const char* pessoa = "CODIGOFUNCPESSOA, NOMEFUNC, PISFUNC, DATANASC";
  const char* fc = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATAOPCAOFGTS, "
                   "CATEGORIA, TIPOINSCRSEFIP, DATADEM";
  const char* cargo = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO";
  Inserir("CARGO", "CODIGOCARGO, DESCRCARGO, CBO", pl::VarArrayOf({2, "ANALISTA", "252210"}));
  for (int c = 16; c <= 19; ++c) {
    Inserir("FUNCPESSOA", pessoa,
            pl::VarArrayOf({c, "Pessoa " + std::to_string(c), std::to_string(c) + "000000000", D(1985, 1, 1)}));
    Inserir("FUNCCONTRATO", fc, pl::VarArrayOf({1, c, c, 1, D(2019, 3, 4), D(2019, 3, 5), 1, 1, D(2024, 1, 31)}));
    Inserir("FUNCCARGO", cargo, pl::VarArrayOf({1, c, D(2019, 1, 1), 1}));
    Inserir("CLCSEFIP", "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, BASEFGTSNORM",
            pl::VarArrayOf({kId, 1, 1, 1, c, D(2024, 3, 1), c * 100}));
  }
  // A second work row of 15.
  Inserir("CLCSEFIP", "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET, BASEFGTSNORM",
          pl::VarArrayOf({kId, 1, 1, 1, 15, D(2024, 3, 1), 100}));
  // Histories: 16's job of April is not yet; 17's job of February is, its
  // latest work card is taken whatever its date, its exposure of April not.
  Inserir("FUNCCARGO", cargo, pl::VarArrayOf({1, 16, D(2024, 4, 1), 2}));
  Inserir("FUNCCARGO", cargo, pl::VarArrayOf({1, 17, D(2024, 2, 1), 2}));
  const char* ctps = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS";
  Inserir("FUNCCTPS", ctps, pl::VarArrayOf({1, 17, D(2019, 3, 4), "1111111", "001"}));
  Inserir("FUNCCTPS", ctps, pl::VarArrayOf({1, 17, D(2024, 5, 1), "2222222", "002"}));
  const char* adic = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, AGENTENOCIVO";
  Inserir("FUNCADICIONAL", adic, pl::VarArrayOf({1, 17, D(2019, 1, 1), "15"}));
  Inserir("FUNCADICIONAL", adic, pl::VarArrayOf({1, 17, D(2024, 4, 1), "00"}));
  // Periods: 60 aggregated by 61, whose range is April.
  const char* per = "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, CODIGOEMPRESAAGRUPADOR, "
                    "CODIGOPERCALCULOAGRUPADOR";
  Inserir("PERIODOCALCULO", per, pl::VarArrayOf({1, 60, 9, D(2024, 4, 1), 1, 61}));
  Inserir("PERIODOCALCULO", per, pl::VarArrayOf({1, 61, 1, D(2024, 4, 1), nulo, nulo}));
  Inserir("PERIODOCALCULO", per, pl::VarArrayOf({1, 62, 9, D(2024, 5, 1), nulo, nulo}));
  Inserir("PERIODOCALCULOOUTINF", "CODIGOEMPRESA, CODIGOPERCALCULO, PERIODOINICIAL, PERIODOFINAL",
          pl::VarArrayOf({1, 61, D(2024, 4, 1), D(2024, 4, 30)}));
  const char* resc = "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, DATAPGTORESC, "
                     "CODIGOPERCALCULO";
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 10, 0, 1, D(2024, 3, 1), D(2024, 3, 2), nulo}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 10, 1, 4, D(2024, 3, 1), D(2024, 3, 15), nulo}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 10, 2, 4, D(2024, 3, 1), D(2024, 3, 15), nulo}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 15, 1, 5, D(2024, 3, 1), D(2024, 3, 5), nulo}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 15, 2, 5, D(2024, 3, 1), D(2024, 3, 20), nulo}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 13, 1, 4, D(2024, 3, 1), nulo, nulo}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 13, 2, 5, D(2024, 3, 1), nulo, nulo}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 16, 1, 4, D(2024, 1, 31), D(2024, 4, 10), 60}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 17, 1, 4, D(2024, 1, 31), D(2024, 3, 10), nulo}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 18, 1, 4, D(2024, 1, 31), D(2024, 5, 10), 62}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 19, 1, 4, D(2024, 1, 31), D(2024, 5, 10), 62}));
  Inserir("RESCISAO", resc, pl::VarArrayOf({1, 19, 2, 5, D(2024, 4, 15), D(2024, 5, 10), 60}));

  TSefipTrabalhador s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.InicializaTipo30();
  const std::vector<std::string> esperado = {
      "10:2024-03-15:1000,00:411005:123456789:",
      "13:-:1300,00:411005::",
      "15:2024-03-05:1600,00:411005::",
      "15:2024-03-20:1600,00:411005::",
      "16:2024-04-10:1600,00:411005::",
      "17:2024-03-10:1700,00:252210:2222222:15",
      "19:2024-05-10:1900,00:411005::",
      // The provider.
      ":-:300,00:411005::",
  };
  std::vector<std::string> e = esperado;
  std::sort(e.begin(), e.end());
  EXPECT_EQ(LinhasDoCursor(s.Cursor()), e);
  s.FinalizaTipo30();
}

// The record cursors keep to the run's contracts by company and contract,
// over a run of two companies: the same contract number in a company of the
// range that is not in the run, a contract of another run and one outside
// any run are left out.
class TSefipCursoresDoRun : public TSefipTrabalhador {
 public:
  using TmoxOSefip::IniciarCursorReg;
  pl::TnClientDataSet& Rescisoes() { return *cRescisao2; }
};

TEST_P(SefipTrabalhadores, CursoresDeRegistroPorEmpresaEContratoDoRun) {
  const char* clc = "IDCALCULO, CODIGOEMPRESA, CODIGOESTAB, TIPO, CODIGO, COMPET";
  Inserir("CLCSEFIP", clc, pl::VarArrayOf({kId, 12, 1, 1, 30, D(2024, 3, 1)}));
  Inserir("CLCSEFIP", clc, pl::VarArrayOf({kId + 1, 2, 1, 1, 10, D(2024, 3, 1)}));
  const char* resc = "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, TIPOAFASTSEFIP";
  const struct {
    int empresa, contrato;
  } rescisoes[] = {{1, 10}, {12, 30}, {2, 10}, {12, 10}, {1, 99}};
  for (const auto& r : rescisoes)
    Inserir("RESCISAO", resc, pl::VarArrayOf({r.empresa, r.contrato, 0, 1, D(2024, 3, 20), "I1"}));
  TSefipCursoresDoRun s;
  s.Preparar(kId, EncodeDate(2024, 3, 1));
  s.IniciarCursorReg();
  std::string r;
  for (pl::TnClientDataSet& c = s.Rescisoes(); !c.Eof(); c.Next())
    r += (r.empty() ? "" : " ") + c.FieldByName("CODIGOEMPRESA")->AsString() + "/" +
         c.FieldByName("CODIGOFUNCCONTR")->AsString();
  EXPECT_EQ(r, "1/10 12/30");
}

}  // namespace teste_sefip
