// TmoxOSefip: the service takers and works of a company (records 20 and 21)
// and the walk over them.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipConsultas.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo20.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

using namespace pl;
using sefip::AbrirOuAtualizar;
using sefip::Centavos;

namespace {

bool Em(int codigo, std::initializer_list<int> codigos) {
  for (int c : codigos)
    if (c == codigo) return true;
  return false;
}

std::string Texto(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsString(); }

// A zero date stands for no date and gives an empty text; 15/05/2021 gives "202105".
std::string AnoMes(TDateTime d) { return d == 0 ? std::string() : FormatDateTime("yyyymm", d); }

}  // namespace

// Opens the taker cursor that RegistroTipo20, RegistroTipo21 and RegistroTipo20Next share.
// AEofTipo20 reads the other way round from its name: true means the cursor stands on a taker.
// AEofTipo10 is tested in the same sense, so without a current record 10, or under any other
// collection code, the flag stays false and the walk stops at its first step.
void TmoxOSefip::InicializaTipo20() {
  // 1.
  FIniTipo20 = true;
  AInsFedOutEmpStrOld.clear();
  DestruirSQL(cTipo20);
  // 2.
  if (!AEofTipo10 || !Em(ACodigoImposto, {130, 135, 150, 155, 211, 317, 337, 608})) {
    AEofTipo20 = false;
    return;
  }
  // 3. The run's other companies of this company and establishment, with the
  // GPS code of the taker (when it has its own GPS) and of the establishment.
  const std::string fim = DataParaSQL(DateOf(DataFinal));
  // Picks the row of a GPS table with the latest start not after DataFinal: with rows starting
  // 01/01 and 01/06 and a period ending 31/05, the January row. The text goes into the ON of a
  // LEFT JOIN, so a taker with no such row is kept, with a null code.
  auto gpsVigente = [&](const std::string& g, const std::string& tabela) {
    return g + ".CODIGOEMPRESA = T.CODIGOEMPRESA AND " + g + ".CODIGOTABGPS = " + tabela + " AND " + g +
           ".DATAINICIAL = (SELECT MAX(G2.DATAINICIAL) FROM GPS G2 WHERE G2.CODIGOEMPRESA = T.CODIGOEMPRESA"
           " AND G2.CODIGOTABGPS = " +
           tabela + " AND G2.DATAINICIAL <= " + fim + ")";
  };
  // The inner grouping keeps BASEINSS13 as a column so that the 13th-salary filter can test it;
  // the outer one adds the family allowance up again. Rows with bases 100, 100 and 200 and
  // allowances 10, 10 and 5 become groups of 20 and 5, then 25. The outer key is the registration,
  // so two taker codes with the same registration and GPS codes come out as one row. Rows without
  // a taker code are dropped by the join.
  std::string sql =
      "SELECT OE.TIPOINSCR, OE.INSCRFEDERAL, CAST(SUM(T.SALFAMILIA) AS NUMERIC(16,2)) AS SALFAMILIA,"
      " GO.CODIGOIMPOSTO AS CODIGOPGTOGPSOUTEMP, GE.CODIGOIMPOSTO AS CODIGOPGTOGPSESTAB FROM OUTRAEMPRESA OE"
      " JOIN (SELECT CS.CODIGOEMPRESA, CS.CODIGOOUTEMP, CS.CODIGOESTAB, CS.BASEINSS13, SUM(CS.SALFAMILIA) AS "
      "SALFAMILIA"
      " FROM CLCSEFIP CS WHERE CS.IDCALCULO = " +
      ValorParaSQL(Variant(FIDCalculo)) + " AND CS.CODIGOEMPRESA = " + ValorParaSQL(Variant(ACodigoEmpresa)) +
      " AND CS.CODIGOESTAB = " + ValorParaSQL(Variant(ACodigoEstab)) +
      " GROUP BY CS.CODIGOEMPRESA, CS.CODIGOOUTEMP, CS.CODIGOESTAB, CS.BASEINSS13) T"
      " ON T.CODIGOOUTEMP = OE.CODIGOOUTEMP"
      " LEFT JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = T.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = "
      "T.CODIGOOUTEMP"
      " AND OEE.POSSUIGPS = '1'"
      " LEFT JOIN GPS GO ON " +
      gpsVigente("GO", "OEE.CODIGOTABGPS") +
      " LEFT JOIN CFGESTABMOX CEF ON CEF.CODIGOEMPRESA = T.CODIGOEMPRESA AND CEF.CODIGOESTAB = T.CODIGOESTAB"
      " LEFT JOIN GPS GE ON " +
      gpsVigente("GE", "CEF.CODIGOTABGPS");
  // Has to be appended before the GROUP BY text. On the 13th-salary file a taker whose groups all
  // have no 13th base disappears from the walk.
  if (FTipoArquivo == TnSefipTipoArquivo::sta13Salario) sql += " WHERE T.BASEINSS13 > 0";
  sql +=
      " GROUP BY OE.TIPOINSCR, OE.INSCRFEDERAL, GO.CODIGOIMPOSTO, GE.CODIGOIMPOSTO"
      " ORDER BY OE.TIPOINSCR, OE.INSCRFEDERAL";
  cTipo20 = ExecutarSQL(sql);
  cTipo20->First();
  AEofTipo20 = !cTipo20->Eof();
}

// One step of the walk: the taker's record 20, its record 21, its workers, then the move to the
// next taker. It returns false only when there is no current taker. The result of RegistroTipo21
// is ignored on purpose of the flow: a taker without values for record 21 still has its workers
// written.
bool TmoxOSefip::RegistroTipo20Loop() {
  // 1.
  if (!RegistroTipo20()) return false;
  // 2.
  if (!Report) RegistroTipo21();
  // 3. The workers who served this taker.
  if (AGerarProdutorRural == 1) {
    // InicializaTipo30 filters the workers by AInsFedOutEmpStr, which RegistroTipo20 has just set,
    // so this cannot run before it.
    InicializaTipo30();
    // The body is empty because RegistroTipo30Loop writes one worker and advances the worker
    // cursor itself.
    while (RegistroTipo30Loop()) {
    }
    FinalizaTipo30();
  }
  // 4.
  RegistroTipo20Next();
  // True even if the move went past the last taker; the next call finds AEofTipo20 false and ends
  // the walk.
  return true;
}

// Gathers the record from the taker cursor, the registration data in cOutEmp and the receipts,
// without moving the taker cursor. True means there was a taker, not that a line was written.
bool TmoxOSefip::RegistroTipo20() {
  // 1.
  if (!AEofTipo10 || !AEofTipo20 || !cTipo20 || cTipo20->Eof()) return false;
  // 2.
  if (Progresso) Progresso->IncProgressoTotal("Aguarde, Gerando Sefip Reg 20...", 0);
  // 3.
  const TnClientDataSet& t = *cTipo20;
  const int codigo = ACodigoImposto;
  const int tipoInscr = t.FieldByName("TIPOINSCR")->AsInteger();
  AInsFedOutEmpStr = Texto(t, "INSCRFEDERAL");
  const std::string quem = "Empresa " + std::to_string(ACodigoEmpresa) + ", estabelecimento " +
                           std::to_string(ACodigoEstab) + ", tomador " + Trim(AInsFedOutEmpStr);
  TXRegistroTipo20 r;
  // Indexes count from 0: the type is character 3 of the record 10 line and the registration
  // characters 4 to 17, hence the minimum of 17. A shorter line gives type 0 and an empty
  // registration.
  r.TipoInscrEmpresa = FLinhaTipo10.size() >= 17 ? FLinhaTipo10[2] - '0' : 0;
  r.InscrEmpresa = FLinhaTipo10.size() >= 17 ? FLinhaTipo10.substr(3, 14) : std::string();
  // The file's type is one below the stored one, so a stored 2 is written as 1.
  // InscricaoTomadorTipo20 gets the stored number, not the reduced one.
  r.TipoInscrTomador = tipoInscr - 1;
  r.InscrTomador = InscricaoTomadorTipo20(tipoInscr, AInsFedOutEmpStr);
  if (cOutEmp) {
    // FindKey searches by the current index fields, so the index is set first. When the taker is
    // not found, the name and address fields are left unfilled.
    cOutEmp->SetIndexFieldNames("INSCRFEDERAL");
    if (cOutEmp->FindKey({Variant(AInsFedOutEmpStr)})) {
      const TnClientDataSet& o = *cOutEmp;
      r.Nome = Texto(o, "NOMEOUTEMP");
      r.Endereco = Texto(o, "DESCRTIPOLOGR") + " " + Texto(o, "ENDERECO") + " " + Texto(o, "NUMEROENDER") +
                   " " + Texto(o, "COMPLENDER");
      r.Bairro = Texto(o, "BAIRRO");
      r.Cep = LimparStrToInteger(Texto(o, "CEP"));
      r.Municipio = Texto(o, "NOMEMUNIC");
      r.UF = Texto(o, "SIGLAESTADO");
    }
  }
  r.CodigoGPS = CodigoGPSTipo20(codigo, Texto(t, "CODIGOPGTOGPSOUTEMP"), Texto(t, "CODIGOPGTOGPSESTAB"));
  if (Em(codigo, {150, 155, 608}) && FTipoArquivo != TnSefipTipoArquivo::sta13Salario)
    r.SalFamilia = Centavos(t.FieldByName("SALFAMILIA")->AsFloat());
  if (codigo == 150 || codigo == 155) {
    TParams p;
    p.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    p.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    p.Add("pCompet").SetAsDate(DateOf(DataInicial));
    p.Add("pInscrFederal").SetAsString(AInsFedOutEmpStr);
    p.Add("pTipoGPS").SetAsInteger(PegaTipoGps());
    AbrirOuAtualizar(cReceb02, "Recebimento02", p);
    // Every receipt row of the taker counts here, and the conversion is made once, on the total.
    double retencao = 0;
    for (cReceb02->First(); !cReceb02->Eof(); cReceb02->Next())
      retencao += cReceb02->FieldByName("RETENCGPS")->AsFloat();
    r.Retencao = Centavos(retencao);
  }
  // Competences before 03/2000 leave the billing unfilled. Unlike the retention, only the first
  // row is read.
  if (codigo == 211 && DateOf(DataInicial) >= EncodeDate(2000, 3, 1)) {
    TParams p;
    p.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    p.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    p.Add("pCompet").SetAsDate(DateOf(DataInicial));
    p.Add("pInscrFederal").SetAsString(AInsFedOutEmpStr);
    AbrirOuAtualizar(cReceb03, "Recebimento03", p);
    cReceb03->First();
    if (!cReceb03->Eof()) r.Faturamento = Centavos(cReceb03->FieldByName("VALORRCTO")->AsFloat());
  }
  // 4. Report mode.
  if (Report) NaoDisponivel("TnrwReport.RepPrintSection");
  // 5.
  if (AGerarProdutorRural == 1) {
    ALinha = MontarLinhaTipo20(r, quem);
    GravarLinha("20", quem);
  }
  return true;
}

// Works on the same cursor row as RegistroTipo20, so it must run before RegistroTipo20Next. False
// means either no current taker or no value to declare, and in both cases nothing is written.
bool TmoxOSefip::RegistroTipo21() {
  // 1.
  if (!AEofTipo20 || !cTipo20 || cTipo20->Eof()) return false;
  const TnClientDataSet& t = *cTipo20;
  const int codigo = ACodigoImposto;
  const int tipoInscr = t.FieldByName("TIPOINSCR")->AsInteger();
  const std::string inscr = Texto(t, "INSCRFEDERAL");
  const std::string quem = "Empresa " + std::to_string(ACodigoEmpresa) + ", estabelecimento " +
                           std::to_string(ACodigoEstab) + ", tomador " + Trim(inscr);
  // 2.
  TXRegistroTipo21 r;
  r.TipoInscrEmpresa = FLinhaTipo10.size() >= 17 ? FLinhaTipo10[2] - '0' : 0;
  r.InscrEmpresa = FLinhaTipo10.size() >= 17 ? FLinhaTipo10.substr(3, 14) : std::string();
  r.TipoInscrTomador = tipoInscr - 1;
  r.InscrTomador = InscricaoTomadorTipo20(tipoInscr, inscr);
  // Character 311 of the record 00 line. A shorter line counts as blank, which turns off both the
  // compensation and the earlier competences below.
  const char indGps = FLinhaTipo00.size() >= 311 ? FLinhaTipo00[310] : ' ';
  const bool recolheGps = indGps == '1' || indGps == '2';
  const bool arquivo13 = FTipoArquivo == TnSefipTipoArquivo::sta13Salario;
  // 3. Compensation.
  if (recolheGps && Em(codigo, {130, 135, 150, 155, 211, 608})) {
    TParams p;
    p.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    p.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    p.Add("pInscrFederal").SetAsString(inscr);
    p.Add("pCompet").SetAsDate(DateOf(DataInicial));
    p.Add("pTipoGPS").SetAsInteger(PegaTipoGps());
    p.Add("pCodigoFPAS").SetAsInteger(ACodigoFPAS);
    // The first day after the period: 01/06 for a period ending 31/05.
    p.Add("pMesSeg").SetAsDate(IncDay(DateOf(DataFinal)));
    sefip::TCompensacao comp;
    // Runs one statement twice, with the GPS type of the run and then with type 10, and adds both
    // results to comp. The type is set again at the start because the previous call left 10 in the
    // shared parameters.
    auto passes = [&](std::unique_ptr<TnClientDataSet>& c, std::string_view nome) {
      p.ParamByName("pTipoGPS").SetAsInteger(PegaTipoGps());
      AbrirOuAtualizar(c, nome, p);
      comp.Somar(*c);
      p.ParamByName("pTipoGPS").SetAsInteger(10);
      RefreshSQL(*c, p);
      comp.Somar(*c);
    };
    passes(cINSSComp06, "INSSComp06");
    if (FCompTomadorSemGPS) {
      // Cleared before the pass, so INSSComp09 enters the record of one taker only and is not
      // repeated for the following ones while the flag stays off.
      FCompTomadorSemGPS = false;
      passes(cINSSComp09, "INSSComp09");
    }
    // A total of zero or less leaves the amount and both competences unfilled.
    if (comp.valor > 0) {
      r.Compensacao = Centavos(comp.valor);
      r.CompetIniCompensacao = arquivo13 ? ACompetChar : AnoMes(comp.inicio);
      r.CompetFinCompensacao = arquivo13 ? ACompetChar : AnoMes(comp.fim);
    }
  }
  // 4. Earlier competences collected now.
  if (recolheGps && Em(codigo, {130, 135, 150, 155, 608})) {
    const int tipo = arquivo13 ? 2 : 1;
    const std::string compet = DataParaSQL(DateOf(DataInicial));
    // D1 is a debit of this competence and D an earlier one accumulated into it through CHAVEACUM.
    // The filters on company, establishment and date select D1, but the sums are of D: an April
    // debit carried into May contributes April's amounts. With doTomador the result is limited to
    // the current taker; without it, it covers the whole establishment and brings only two sums.
    auto debitos = [&](bool doTomador) {
      const std::string somas =
          doTomador ? "CAST(SUM(D.VALORSEGURADO) AS NUMERIC(16,2)) AS VALORSEGURADO,"
                      " CAST(SUM(D.VALOREMPRESA) AS NUMERIC(16,2)) AS VALOREMPRESA,"
                      " CAST(SUM(D.VALORTERCEIRO) AS NUMERIC(16,2)) AS VALORTERCEIRO,"
                      " CAST(SUM(D.VALORDEDUCAO) AS NUMERIC(16,2)) AS VALORDEDUCAO,"
                      " CAST(SUM(D.VALORCOMPENSACAOMOBRA) AS NUMERIC(16,2)) AS COMPENSACAOMOBRA,"
                      " CAST(SUM(D.VALORCOMPENSACAO) AS NUMERIC(16,2)) AS COMPENSACAO"
                    : "CAST(SUM(D.VALORSEGURADO) AS NUMERIC(16,2)) AS VALORSEGURADO,"
                      " CAST(SUM(D.VALORTERCEIRO) AS NUMERIC(16,2)) AS VALORTERCEIRO";
      std::string sql =
          "SELECT " + somas +
          " FROM DEBITOGPS D JOIN DEBITOGPS D1 ON D1.CHAVEDEBITOGPS = CAST(D.CHAVEACUM AS INTEGER)";
      if (doTomador) sql += " JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = D1.CODIGOOUTEMP";
      sql +=
          " WHERE D1.CODIGOEMPRESA = " + ValorParaSQL(Variant(ACodigoEmpresa)) +
          " AND D1.CODIGOESTAB = " + ValorParaSQL(Variant(ACodigoEstab)) + " AND D1.DATALCTOCTR = " + compet +
          " AND COALESCE(D1.FORMADEBITO, 0) <> 1 AND D1.TIPOGPS BETWEEN " + std::to_string(tipo) + " AND " +
          std::to_string(tipo) +
          " AND D1.CODIGOIMPOSTO NOT IN (2607, 2704, 2437, 2500) AND D1.DATALCTOCTR <> D.DATALCTOCTR AND " +
          (GetTipoArquivoInteger() == 1 ? "D.TIPOGPS IN (9, 10)" : "D.TIPOGPS NOT IN (9, 10)") +
          " AND (D.DATALCTOCTR < " + compet + " OR (D.DATALCTOCTR = " + compet + " AND D.TIPOGPS = 2))";
      if (doTomador) sql += " AND OE.INSCRFEDERAL = :pInscrFederal";
      // The value is bound only when the text contains :pInscrFederal.
      return doTomador ? ExecutarSQL(sql, Variant(inscr)) : ExecutarSQL(sql);
    };
    const double perc = cTipo10 ? cTipo10->FieldByName("PERCISENCAOFILANT")->AsFloat() : 0;
    auto d = debitos(true);
    if (!d->Eof()) {
      auto v = [&](const char* c) { return d->FieldByName(c)->AsFloat(); };
      const double empresa = v("VALOREMPRESA");
      // The exemption percentage reduces the company's part but not the insured workers'. With 100
      // insured, 200 company, 50 percent, 10 deduction and 5 of each compensation: 100 + 200 - 100
      // - 10 - 5 - 5 = 180.
      r.RecolhINSS = Centavos(v("VALORSEGURADO") + empresa - empresa * perc / 100 - v("VALORDEDUCAO") -
                              v("COMPENSACAOMOBRA") - v("COMPENSACAO"));
      r.RecolhOutrasEntidades = Centavos(v("VALORTERCEIRO") - v("VALORTERCEIRO") * perc / 100);
    }
    // When the taker has nothing to collect under code 150, the establishment's totals are
    // examined. If they hold a positive amount, the user is told to enter it by hand; the record
    // itself is not changed.
    if (codigo == 150 && r.RecolhINSS == 0 && r.RecolhOutrasEntidades == 0) {
      auto e = debitos(false);
      if (!e->Eof() && (e->FieldByName("VALORSEGURADO")->AsFloat() > 0 ||
                        e->FieldByName("VALORTERCEIRO")->AsFloat() > 0)) {
        FAvisos->AddTituloMensagem(
            "Não existindo recolhimento de SEFIP código 115, os valores acumulados da GPS devem ser "
            "informados "
            "manualmente no programa SEFIP campo: valores no recolhimento de competências anteriores.",
            1);
        FAvisos->AddInformacao("", ACodigoEmpresa);
      }
    }
  }
  // 5.
  if (!r.TemValor()) return false;
  // In the other modes the values are computed and true is returned, but no line is written.
  if (AGerarProdutorRural == 1) {
    ALinha = MontarLinhaTipo21(r, quem);
    GravarLinha("21", quem);
  }
  return true;
}

// The result only says that a move was made; whether a taker is left is told by AEofTipo20, which
// has to be refreshed after each move.
bool TmoxOSefip::RegistroTipo20Next() {
  if (!AEofTipo10 || !AEofTipo20 || !cTipo20) return false;
  cTipo20->Next();
  AEofTipo20 = !cTipo20->Eof();
  return true;
}

// Releases the taker cursor only; the receipt and compensation cursors and AEofTipo20 are left as
// they are.
void TmoxOSefip::FinalizaTipo20() { DestruirSQL(cTipo20); }
