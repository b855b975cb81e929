// TmoxOSefip: the additional company information record (12) and the
// eSocial tax-classification tests it uses.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipConsultas.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo12.h"

using namespace pl;
using sefip::AbrirOuAtualizar;
using sefip::Centavos;

namespace {

bool Em(int codigo, std::initializer_list<int> codigos) {
  for (int c : codigos)
    if (c == codigo) return true;
  return false;
}

// Codes in this list block the maternity 13th-salary deduction of step 5. ListaB adds 608 and
// blocks steps 6-10 and step 20, so code 608 can still report the deduction but none of the
// revenue or commercialization amounts.
bool ListaA(int c) { return Em(c, {130, 135, 145, 211, 307, 317, 327, 337, 345, 640, 650, 660}); }
bool ListaB(int c) { return ListaA(c) || c == 608; }

// A zero date gives an empty text, so an absent date never turns into the year and month of day
// zero.
std::string AnoMes(TDateTime d) { return d == 0 ? std::string() : FormatDateTime("yyyymm", d); }

std::string Texto(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsString(); }
double Valor(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsFloat(); }
// Null becomes 0, the value AnoMes turns into an empty text; the time part is dropped.
TDateTime DataDe(const TnClientDataSet& ds, const char* campo) {
  const TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : DateOf(f->AsDateTime());
}

// The company's tax classification and contribution option, asked afresh.
TeSocialCFGEmpresa Cfg(int empresa) { return eSocialMox().PegarCFGEmpresa(empresa, true); }

}  // namespace

// ---------------------------------------------------------------- eSocial tests

bool TmoxOSefip::VerificaEhCompetencia2019() const { return DateOf(DataInicial) >= EncodeDate(2019, 1, 1); }

// The year test comes first, so a competence before 2019 answers false without asking for the
// configuration. IndOpcCP splits each classification in two: 2 is the payroll option here, 1 the
// commercialization option in the next test, so for one company both can't hold at once. Every
// call from 2019 on asks for the configuration again.
bool TmoxOSefip::VerificaEhProdutorRuralComTribSobreFolha() const {
  if (!VerificaEhCompetencia2019()) return false;
  const TeSocialCFGEmpresa c = Cfg(ACodigoEmpresa);
  return c.ClassifTrib == 7 && c.IndOpcCP == 2;
}

bool TmoxOSefip::VerificaEhProdutorRuralComTribSobreComercializacao() const {
  if (!VerificaEhCompetencia2019()) return false;
  const TeSocialCFGEmpresa c = Cfg(ACodigoEmpresa);
  return c.ClassifTrib == 7 && c.IndOpcCP == 1;
}

bool TmoxOSefip::VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreFolha() const {
  if (!VerificaEhCompetencia2019()) return false;
  const TeSocialCFGEmpresa c = Cfg(ACodigoEmpresa);
  return c.ClassifTrib == 21 && c.IndOpcCP == 2;
}

bool TmoxOSefip::VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreComercializacao() const {
  if (!VerificaEhCompetencia2019()) return false;
  const TeSocialCFGEmpresa c = Cfg(ACodigoEmpresa);
  return c.ClassifTrib == 21 && c.IndOpcCP == 1;
}

// IndOpcCP isn't looked at here: classification 6 is enough under either option.
bool TmoxOSefip::VerificaEhAgroIndustria() const {
  return VerificaEhCompetencia2019() && Cfg(ACodigoEmpresa).ClassifTrib == 6;
}

// ---------------------------------------------------------------- statements

std::int64_t TmoxOSefip::BuscarRegistro12_8(const TParams& params, std::int64_t atual) {
  // When a row comes back its amount is added to atual, so two calls with different pGPSOrigem
  // build one total. The layout with organogram uses its own statement but the same parameter set.
  AbrirOuAtualizar(cTerceiroPgto, AOrganograma ? "TerceiroPgto17" : "TerceiroPgto06", params);
  cTerceiroPgto->First();
  if (cTerceiroPgto->Eof()) return 0;
  return Centavos(Valor(*cTerceiroPgto, "VALOR")) + atual;
}

// The caller binds PCODIGOEMPRESA, PCODIGOESTAB and PCOMPET, plus PCODIGOFPAS and PMESSEG when
// AOrganograma is set. filtro is pasted straight after the last condition, so it must bring its
// own leading AND.
std::string TmoxOSefip::GetSqlRecebimentoProdRural(const std::string& filtro) const {
  std::string sql = "SELECT CAST(SUM(R.VALORBRUTO) AS NUMERIC(16,2)) AS VALOR FROM RECEBIMENTO R";
  if (AOrganograma)
    sql +=
        " JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = R.CODIGOEMPRESA AND O.CODIGOESTAB = R.CODIGOESTAB"
        " AND O.CLASSIFORGAN = R.CLASSIFORGAN"
        " JOIN GPS G ON G.CODIGOEMPRESA = O.CODIGOEMPRESA AND G.CODIGOTABGPS = O.CODIGOTABGPS";
  sql +=
      " WHERE R.CODIGOEMPRESA = :PCODIGOEMPRESA AND R.CODIGOESTAB = :PCODIGOESTAB AND R.COMPET = :PCOMPET" +
      filtro;
  // Before 2019 only receipts that name a CODIGOOUTEMP are summed; from January 2019 receipts
  // without one count as well.
  if (!VerificaEhCompetencia2019()) sql += " AND R.CODIGOOUTEMP IS NOT NULL";
  // The FPAS is tested on the version of the GPS table in force: the latest DATAINICIAL before
  // PMESSEG, which is the day after the period ends. With a period ending 31 March, PMESSEG is 1
  // April, so a version starting on 31 March is used and one starting on 1 April is not. Without
  // the MAX, an older version with the same FPAS would also match and its receipts could be
  // counted twice.
  if (AOrganograma)
    sql +=
        " AND G.CODIGOFPAS = :PCODIGOFPAS AND G.DATAINICIAL = (SELECT MAX(G2.DATAINICIAL) FROM GPS G2"
        " WHERE G2.CODIGOEMPRESA = O.CODIGOEMPRESA AND G2.CODIGOTABGPS = O.CODIGOTABGPS"
        " AND G2.DATAINICIAL < :PMESSEG)";
  return sql;
}

// Builds a statement with its values written in as literals, so callers run it with no parameters.
// condicaoImposto is an SQL operator with its operand, such as "= 2500", applied to the tax code
// of the later debit D1, not of the summed debits D. The first half is switched on or off by a
// constant condition: it can return a row just when GetTipoArquivoInteger() is 1.
std::string TmoxOSefip::GetSqlDebitoGPSAnterior(const std::string& condicaoImposto) const {
  const std::string compet = DataParaSQL(DateOf(DataInicial));
  const std::string empresa = ValorParaSQL(Variant(ACodigoEmpresa));
  const std::string estab = ValorParaSQL(Variant(ACodigoEstab));
  // The later debit's organogram unit has a GPS table of the run's FPAS.
  const std::string organograma =
      " AND EXISTS (SELECT 1 FROM ORGANOGRAMA O JOIN GPS G ON G.CODIGOEMPRESA = O.CODIGOEMPRESA"
      " AND G.CODIGOTABGPS = O.CODIGOTABGPS WHERE O.CODIGOEMPRESA = D1.CODIGOEMPRESA"
      " AND O.CLASSIFORGAN = D1.CLASSIFORGAN AND G.CODIGOFPAS = " +
      ValorParaSQL(Variant(ACodigoFPAS)) +
      " AND G.DATAINICIAL = (SELECT MAX(G2.DATAINICIAL) FROM GPS G2 WHERE G2.CODIGOEMPRESA = O.CODIGOEMPRESA"
      " AND G2.CODIGOTABGPS = O.CODIGOTABGPS AND G2.DATAINICIAL < " +
      DataParaSQL(IncDay(DateOf(DataFinal))) + "))";
  // A debit without a tax code counts as 0. It therefore passes the NOT IN list of the payroll
  // query and fails the IN and "=" conditions; without COALESCE, a null would fail all of them and
  // the debit would be left out.
  const std::string imposto = " AND COALESCE(D1.CODIGOIMPOSTO, 0) " + condicaoImposto;
  // An aggregate without GROUP BY returns one row even when no debit matches, with null sums. The
  // outer WHERE drops that row, and one whose sums total zero, so the callers can take Eof to mean
  // there is nothing to report.
  auto selecao = [&](const std::string& condicao) {
    return "SELECT S.* FROM (SELECT CAST(SUM(D.VALORSEGURADO) AS NUMERIC(16,2)) AS VALORSEGURADO,"
           " CAST(SUM(D.VALOREMPRESA) AS NUMERIC(16,2)) AS VALOREMPRESA,"
           " CAST(SUM(D.VALORTERCEIRO) AS NUMERIC(16,2)) AS VALORTERCEIRO,"
           " CAST(SUM(D.VALORDEDUCAO) AS NUMERIC(16,2)) AS VALORDEDUCAO,"
           " CAST(SUM(D.VALORCOMPENSACAOMOBRA) AS NUMERIC(16,2)) AS COMPENSACAOMOBRA,"
           " CAST(SUM(D.VALORCOMPENSACAO) AS NUMERIC(16,2)) AS COMPENSACAO"
           " FROM DEBITOGPS D WHERE D.CODIGOEMPRESA = " +
           empresa + " AND D.CODIGOESTAB = " + estab + " AND " + condicao +
           ") S WHERE COALESCE(S.VALORSEGURADO, 0) + COALESCE(S.VALOREMPRESA, 0) + COALESCE(S.VALORTERCEIRO, "
           "0)"
           " + COALESCE(S.VALORDEDUCAO, 0) + COALESCE(S.COMPENSACAOMOBRA, 0) + COALESCE(S.COMPENSACAO, 0) > "
           "0";
  };
  // Debits of earlier competences accumulated into one posted now.
  const std::string primeira =
      "D.DATALCTOCTR < " + compet + " AND D.TIPOGPS IN (9, 10) AND " +
      (GetTipoArquivoInteger() == 1 ? "1 = 1" : "1 = 0") +
      " AND EXISTS (SELECT 1 FROM DEBITOGPS D1 WHERE D1.CODIGOEMPRESA = D.CODIGOEMPRESA"
      " AND D1.CODIGOESTAB = D.CODIGOESTAB AND D1.CHAVEDEBITOGPS = CAST(D.CHAVEACUM AS INTEGER)"
      " AND D1.DATALCTOCTR = " +
      compet + " AND D1.CODIGOOUTEMP IS NULL" + imposto +
      (AOrganograma ? organograma : std::string(" AND COALESCE(D1.FORMADEBITO, 0) <> 1")) + ")";
  // Accumulated debits collected now by a debit of the same tax code.
  const std::string segunda =
      "D.DATALCTOCTR <= " + compet +
      " AND D.CHAVEACUM IS NOT NULL AND D.FORMADEBITO = 1 AND EXISTS (SELECT 1 FROM DEBITOGPS D1"
      " WHERE D1.CODIGOEMPRESA = D.CODIGOEMPRESA AND D1.CODIGOESTAB = D.CODIGOESTAB"
      " AND D1.CODIGOIMPOSTO = D.CODIGOIMPOSTO AND D1.CHAVEDEBITOGPS = CAST(D.CHAVEACUM AS INTEGER)"
      " AND D1.DATALCTOCTR = " +
      compet + " AND D1.DATALCTOCTR > D.DATALCTOCTR AND D1.FORMADEBITO = 2 AND D1.TIPOGPS = " +
      ValorParaSQL(Variant(ATipoRecolGPS)) + " AND D1.CODIGOOUTEMP IS NULL" + imposto +
      (AOrganograma ? organograma : std::string()) + ")";
  return selecao(primeira) + " UNION " + selecao(segunda) + " ORDER BY 1";
}

// ---------------------------------------------------------------- record 12

bool TmoxOSefip::RegistroTipo12() {
  // 1.
  if (!AEofTipo10 || !cTipo10 || cTipo10->Eof()) return false;
  // 2.
  if (Progresso) Progresso->IncProgressoTotal("Aguarde, Gerando Sefip Reg 12...", 0);
  // The row is the one on which the cursor already stands; this method neither rewinds nor
  // advances cTipo10.
  const TnClientDataSet& e = *cTipo10;
  const int c = ACodigoImposto;
  const int rural = AGerarProdutorRural;
  const bool arquivo13 = FTipoArquivo == TnSefipTipoArquivo::sta13Salario;
  // Complementary files count as normal here. The compensation passes below use the narrower
  // arquivoNormal, which leaves them out.
  const bool normal = FTipoArquivo == TnSefipTipoArquivo::staNormal ||
                      FTipoArquivo == TnSefipTipoArquivo::staNormalComplementar;
  const TDateTime ini = DateOf(DataInicial);
  const TDateTime mesSeg = IncDay(DateOf(DataFinal));
  const std::string quem =
      "Empresa " + std::to_string(ACodigoEmpresa) + ", estabelecimento " + std::to_string(ACodigoEstab);
  // Record 10 as written: kind, registration, SIMPLES and FPAS; record 00's
  // social-security collection indicator.
  const bool tem10 = FLinhaTipo10.size() >= 221;
  // Offsets are zero-based: 217 is the SIMPLES character and 218 to 220 the FPAS, so 221
  // characters is the least length at which both can be read. A shorter line gives a blank and an
  // empty text.
  const std::string simples = tem10 ? FLinhaTipo10.substr(217, 1) : std::string(" ");
  const std::string fpasTexto = tem10 ? FLinhaTipo10.substr(218, 3) : std::string();
  // std::stoi throws on text with no leading number, so the FPAS is converted only if cleaning
  // leaves it unchanged. Otherwise it is 0, which can't equal the 868 tested in step 5.
  const int fpas10 =
      !fpasTexto.empty() && LimparStrToInteger(fpasTexto) == fpasTexto ? std::stoi(fpasTexto) : 0;
  // Offset 310 needs at least 311 characters; a shorter record 00 reads as a blank, which makes
  // recolheGps false and closes step 20, and steps 12-18 too unless rural is 2.
  const char indGps = FLinhaTipo00.size() >= 311 ? FLinhaTipo00[310] : ' ';
  const bool recolheGps = indGps == '1' || indGps == '2';

  // 3.
  TXRegistroTipo12 r;
  r.TipoInscrEmpresa = tem10 ? FLinhaTipo10[2] - '0' : 0;
  r.InscrEmpresa = tem10 ? FLinhaTipo10.substr(3, 14) : std::string();

  // 4. The company among the service takers (codes 150 and 155).
  bool tomador = true;
  // Other codes keep tomador true. For 150 and 155 it must be earned by a record 20 row with the
  // same registration type and number; with no cTipo20 it stays false.
  if (c == 150 || c == 155) {
    tomador = false;
    if (cTipo20) {
      const int tipo = e.FieldByName("TIPOINSCR")->AsInteger();
      const std::string inscr = Texto(e, "INSCRFEDERAL");
      for (cTipo20->First(); !cTipo20->Eof() && !tomador; cTipo20->Next())
        tomador = cTipo20->FieldByName("TIPOINSCR")->AsInteger() == tipo &&
                  Texto(*cTipo20, "INSCRFEDERAL") == inscr;
      // The search leaves the cursor past the matching row, so it is put back on the first one for
      // later readers.
      cTipo20->First();
    }
  }
  // Narrower than tomador: with code 650, for example, tomador is true but empresaDeclara is
  // false, which keeps sports revenue, receipts of step 10 and cooperative payments out of the
  // record.
  const bool empresaDeclara = c == 115 || ((c == 150 || c == 155) && tomador);

  // 5. Deduction of the 13th salary of maternity leave.
  if (!(fpas10 == 868 || ini < EncodeDate(1998, 10, 1) || ListaA(c)) && Valor(e, "DEDUCAO") > 0 && tomador)
    r.Deducao13SalLicMaternidade = Centavos(AOrganograma ? AValorCalcEv30 : AValorCalcEv29);

  // 6-10.
  if (!ListaB(c) && normal) {
    TParams pOut;
    pOut.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    pOut.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    pOut.Add("pCompet").SetAsDate(ini);
    pOut.Add("pGPSOrigem").SetAsInteger(0);
    pOut.Add("pCodigoFpas").SetAsInteger(ACodigoFPAS);
    pOut.Add("pMesSeg").SetAsDate(mesSeg);
    // 7. Sports-event revenue and its origin.
    if (empresaDeclara) {
      // The reference picks the member that matches the statement opened below, so each of the two
      // layouts keeps its own dataset.
      std::unique_ptr<TnClientDataSet>& cur = AOrganograma ? cRecEvento18 : cRecEvento02;
      AbrirOuAtualizar(cur, AOrganograma ? "OutraEmpPgto18" : "OutraEmpPgto02", pOut);
      for (cur->First(); !cur->Eof(); cur->Next()) {
        const double v = Valor(*cur, "VALOR");
        // Rows without a positive amount are skipped before the origin is read, so they can't
        // influence OrigemReceita.
        if (v <= 0) continue;
        r.ReceitaEventoDesportivo += CentavosTexto15(v);
        // The origin found so far goes back in with each row, so the result reflects the rows
        // taken together and not just the last one.
        r.OrigemReceita = OrigemReceitaTipo12(r.OrigemReceita, Texto(*cur, "TIPOARREC"));
      }
    }
    // 8-9. Commercialization of production by individuals.
    const bool periodoProdutor =
        (rural == 2 && ini >= EncodeDate(2018, 1, 1)) || (rural == 1 && ini < EncodeDate(2018, 1, 1));
    TParams pTerc;
    pTerc.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    pTerc.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    pTerc.Add("pCompet").SetAsDate(ini);
    pTerc.Add("pGPSOrigem").SetAsInteger(2);
    pTerc.Add("INDOPCCP").SetAsInteger(0);
    pTerc.Add("pCodigoFpas").SetAsInteger(ACodigoFPAS);
    pTerc.Add("pMesSeg").SetAsDate(mesSeg);
    // A lambda so that the configuration is asked for only on the paths that need it. All four
    // tests are false before 2019, and INDOPCCP then stays 0.
    auto sobreComercializacao = [&] {
      return (ACodigoFPAS == 604 && VerificaEhProdutorRuralComTribSobreFolha()) ||
             VerificaEhProdutorRuralComTribSobreComercializacao() ||
             VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreComercializacao() || VerificaEhAgroIndustria();
    };
    // periodoProdutor ties the option to the date: 2 counts from January 2018, 1 up to December
    // 2017. For instance, rural 2 with December 2017 skips this block but still runs the next one.
    if (tomador && periodoProdutor) {
      if (VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreFolha()) {
        r.ComercProducaoPF = 0;
      } else if (sobreComercializacao()) {
        pTerc.ParamByName("INDOPCCP").SetAsInteger(1);
        if (rural == 2) r.ComercProducaoPF = BuscarRegistro12_8(pTerc, r.ComercProducaoPF);
      } else {
        r.ComercProducaoPF = BuscarRegistro12_8(pTerc, r.ComercProducaoPF);
      }
    }
    if (tomador && rural == 2) {
      // pTerc is shared with the block above, which may have left INDOPCCP at 1, so both values
      // are set again. The amount for origin 10 is then added to what origin 2 gave.
      pTerc.ParamByName("pGPSOrigem").SetAsInteger(10);
      pTerc.ParamByName("INDOPCCP").SetAsInteger(0);
      if (VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreFolha()) {
        r.ComercProducaoPF = 0;
      } else {
        if (sobreComercializacao()) pTerc.ParamByName("INDOPCCP").SetAsInteger(1);
        r.ComercProducaoPF = BuscarRegistro12_8(pTerc, r.ComercProducaoPF);
      }
    }
    // 10. Receipts from sales of rural production.
    TParams pRec;
    pRec.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    pRec.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    pRec.Add("pCompet").SetAsDate(ini);
    pRec.Add("pCodigoFpas").SetAsInteger(ACodigoFPAS);
    pRec.Add("pMesSeg").SetAsDate(mesSeg);
    const std::string filtro = FilterInterval("R.GPSORIGEM", "8;4;7");
    auto recebimentos = [&]() -> std::int64_t {
      // The statement text varies with AOrganograma and the 2019 test, so the old dataset is
      // released and a new one built, rather than refreshed with new parameters.
      DestruirSQL(CurRecebimentoProdRural);
      CurRecebimentoProdRural = ExecutarSQL(GetSqlRecebimentoProdRural(filtro), pRec);
      CurRecebimentoProdRural->First();
      return CurRecebimentoProdRural->Eof() ? 0 : Centavos(Valor(*CurRecebimentoProdRural, "VALOR"));
    };
    // For individuals taxed on commercialization with rural 2, the PJ amount is set to zero here
    // and the same receipts go to the PF amount below. Changing one condition without the other
    // would report them twice or not at all.
    if (simples != "2" && simples != "3" && empresaDeclara && periodoProdutor) {
      if ((ACodigoFPAS == 604 && VerificaEhProdutorRuralComTribSobreFolha()) ||
          (VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreComercializacao() && rural == 2) ||
          (VerificaEhAgroIndustria() && rural == 1) ||
          VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreFolha())
        r.ComercProducaoPJ = 0;
      else
        r.ComercProducaoPJ = recebimentos();
    }
    // This addition depends neither on SIMPLES nor on empresaDeclara. It adds to ComercProducaoPF,
    // so it must come after steps 8-9, which assign that field.
    if (rural == 2 && VerificaEhPessoaFisicaExcetoSeguradoEspecialSobreComercializacao())
      r.ComercProducaoPF += recebimentos();
  }

  // 11. Process of a court-ordered collection.
  if (ehImposto650660()) {
    r.Processo = Trim(Texto(e, "PROCESSO"));
    r.ProcessoAno = Trim(Texto(e, "PROCESSOANO"));
    r.VaraJCJ = Trim(Texto(e, "VARAJCJ"));
    r.PeriodoIni = AnoMes(DataDe(e, "PERIODOINICIAL"));
    r.PeriodoFim = AnoMes(DataDe(e, "PERIODOFINAL"));
  }

  // 12-18.
  if (rural == 2 ||
      (!Em(c, {130, 135, 145, 150, 155, 211, 307, 317, 327, 337, 345, 608, 640, 660}) && recolheGps)) {
    // 13. Compensations.
    TParams p;
    // With rural 2 this block runs for any code and any collection indicator. Otherwise code 660
    // is shut out by the list while 650 may enter, so for 660 step 15 is reached only with rural
    // 2.
    p.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    p.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    p.Add("pInscrFederal").SetAsString("");
    p.Add("pCompet").SetAsDate(ini);
    p.Add("pTipoGPS").SetAsInteger(PegaTipoGps());
    p.Add("pCodigoOutEmp").SetAsInteger(0);
    p.Add("pCodigoFpas").SetAsInteger(ACodigoFPAS);
    // Starting value for the passes; those for pTipoGPS 10 replace it with 2.
    p.Add("pCompensRealiz").SetAsInteger(rural == 2 ? 3 : 0);
    p.Add("pMesSeg").SetAsDate(mesSeg);
    p.Add("pCompensRealizProdRuralPesJurid").SetAsInteger(rural == 1 ? 4 : 0);
    sefip::TCompensacao comp;
    // p is captured by reference: each pass runs with whatever the parameters hold at that moment
    // and adds its rows to comp. Values set for one pass stay in force for the next, so the order
    // of assignments and calls matters.
    auto passo = [&] {
      std::unique_ptr<TnClientDataSet>& cur = AOrganograma ? cINSSComp08 : cINSSComp04;
      AbrirOuAtualizar(cur, AOrganograma ? "INSSComp08" : "INSSComp04", p);
      comp.Somar(*cur);
    };
    const bool arquivoNormal = FTipoArquivo == TnSefipTipoArquivo::staNormal;
    if (AOrganograma) {
      // With rural 1 and a normal file there are three passes here: the type from PegaTipoGps(),
      // then 3, then 10. With rural 2 there are two, 3 with pCompensRealiz 3 and 10 with
      // pCompensRealiz 2. Without the organogram, the pass for 10 is made only with rural 1.
      if (rural == 1) passo();
      if (arquivoNormal) {
        p.ParamByName("pTipoGPS").SetAsInteger(3);
        passo();
        p.ParamByName("pTipoGPS").SetAsInteger(10);
        p.ParamByName("pCompensRealiz").SetAsInteger(2);
        passo();
      }
    } else {
      if (rural == 1) {
        passo();
        if (arquivoNormal) {
          p.ParamByName("pTipoGPS").SetAsInteger(10);
          p.ParamByName("pCompensRealiz").SetAsInteger(2);
          passo();
        }
      }
      if (arquivoNormal) {
        p.ParamByName("pTipoGPS").SetAsInteger(3);
        passo();
      }
    }
    // 14. MEI company: 17 % of the employer's INSS bases.
    if (e.FieldByName("TIPOENQUAD")->AsInteger() == 4) {
      const TDateTime mesIni = StartOfTheMonth(ini), mesFim = EndOfTheMonth(ini);
      // Values are matched by position, so their order must follow :pEmpresa, :pIni and :pFim in
      // the statement. The same array serves the first opening and later refreshes.
      const Variant v = VarArrayOf({ACodigoEmpresa, Variant::FromDate(mesIni), Variant::FromDate(mesFim)});
      if (!cImpostoCalculoFunc01) {
        // The 13th-salary base of the contracts terminated in the month's
        // calculation periods (each contract's base counted once).
        cImpostoCalculoFunc01 = ExecutarSQL(
            "SELECT CAST(SUM(IC.BASEINSS13EMP) AS NUMERIC(16,2)) AS BASEINSS13 FROM PERIODOCALCULO PC"
            " JOIN IMPOSTOCALCULO IC ON IC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND IC.CODIGOPERCALCULO = "
            "PC.CODIGOPERCALCULO"
            " WHERE PC.CODIGOEMPRESA = :pEmpresa AND PC.COMPET BETWEEN :pIni AND :pFim AND EXISTS (SELECT 1 "
            "FROM RESCISAO R"
            " WHERE R.CODIGOEMPRESA = IC.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = IC.CODIGOFUNCCONTR AND ("
            "(R.TIPORESCISAO = 1 AND R.DATARESC BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA)"
            " OR (R.TIPORESCISAO IN (2, 4) AND R.DATAPGTORESC BETWEEN PC.DATAINICIALFOLHA AND "
            "PC.DATAFINALFOLHA)"
            " OR (R.TIPORESCISAO IN (3, 5) AND EXISTS (SELECT 1 FROM PERIODOCALCULO P7"
            " WHERE P7.CODIGOEMPRESA = R.CODIGOEMPRESA AND P7.CODIGOTIPOCALC = 7"
            " AND P7.COMPET BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA))))",
            v);
      } else {
        // The text is constant, so the dataset kept in the member only needs the new company and
        // month.
        RefreshSQL(*cImpostoCalculoFunc01, v);
      }
      // Three exclusive cases: a 13th-salary file takes its base from the record 10 row, December
      // reads the calculation bases directly, and other months join the monthly base with that of
      // terminated contracts.
      if (arquivo13) {
        comp.valor += Valor(e, "BASEINSS13") * 0.17;
      } else if (MonthOf(ini) == 12) {
        // 13th-salary files were handled above, so "7;9" applies to the remaining file types that
        // are not staNormal, such as the complementary one.
        const std::string tipos = FTipoArquivo == TnSefipTipoArquivo::staNormal ? "1" : "7;9";
        auto dez = ExecutarSQL(
            "SELECT IP.BASEINSSEMP, IP.BASEINSS13EMP FROM IMPOSTOCALCULO IP JOIN PERIODOCALCULO PC"
            " ON PC.CODIGOEMPRESA = IP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = IP.CODIGOPERCALCULO"
            " WHERE IP.CODIGOEMPRESA = :pEmpresa AND PC.COMPET = :pCompet" +
                FilterInterval("PC.CODIGOTIPOCALC", tipos),
            VarArrayOf({ACodigoEmpresa, Variant::FromDate(mesIni)}));
        dez->First();
        if (!dez->Eof()) comp.valor += (Valor(*dez, "BASEINSSEMP") + Valor(*dez, "BASEINSS13EMP")) * 0.17;
      } else {
        // A BASEINSS of 1000.00 with 200.00 of 13th-salary base from terminated contracts adds
        // 1200.00 × 0.17 = 204.00. No row counts as a base of 0.
        cImpostoCalculoFunc01->First();
        const double base13 = cImpostoCalculoFunc01->Eof() ? 0 : Valor(*cImpostoCalculoFunc01, "BASEINSS13");
        comp.valor += (Valor(e, "BASEINSS") + base13) * 0.17;
      }
      // The period replaces the one gathered by the passes, even when they found compensations of
      // their own.
      comp.inicio = FCompetIni;
      comp.fim = FCompetFim;
    }
    // 15. Codes 650 and 660.
    if (ehImposto650660()) {
      // The period is only ever widened. If the passes gave March to May, FCompetIni is January,
      // FCompetFim December and Compet June, the result is January to June: the start moves back,
      // and the end moves forward but no further than Compet.
      if (comp.inicio == 0 || comp.inicio > DateOf(FCompetIni)) comp.inicio = DateOf(FCompetIni);
      const TDateTime fim = std::min(DateOf(FCompetFim), DateOf(Compet));
      if (fim > comp.fim) comp.fim = fim;
      // Deduction and family salary join the compensation except with rural 2, where only the
      // period is adjusted.
      if (rural != 2) comp.valor += Valor(e, "DEDUCAO") + Valor(e, "SALFAMILIA");
    }
    // 16.
    if (comp.valor > 0) {
      // Amount and period are filled together, so a total of zero or less leaves all three fields
      // as they were.
      r.Compensacao = Centavos(comp.valor);
      r.CompetIniCompensacao = arquivo13 ? ACompetChar : AnoMes(comp.inicio);
      r.CompetFinCompensacao = arquivo13 ? ACompetChar : AnoMes(comp.fim);
    }
    // 17-18. Earlier competences on the payroll.
    auto deb = ExecutarSQL(GetSqlDebitoGPSAnterior("NOT IN (2607, 2704, 2437, 2500, 2011)"));
    deb->First();
    if (!deb->Eof()) {
      // The percentage multiplies an amount in currency units, which gives the exempt part already
      // in cents: 1000.00 at 50 % is 1000 × 50 = 50000 cents.
      const double p100 = Valor(e, "PERCISENCAOFILANT");  // P × 100
      auto v = [&](const char* col) { return Valor(*deb, col); };
      // The exemption reduces only the employer's share; the insured's share enters whole and
      // deductions and compensations are taken off. With 200.00 insured, 1000.00 employer, 50 %
      // exemption and 30.00 deduction: 20000 + 100000 - 50000 - 3000 = 67000 cents. Rounding
      // happens once, on the final sum.
      r.RecolhINSSFolha = static_cast<std::int64_t>(
          std::nearbyint(v("VALORSEGURADO") * 100 + v("VALOREMPRESA") * 100 - v("VALOREMPRESA") * p100 -
                         v("VALORDEDUCAO") * 100 - v("COMPENSACAOMOBRA") * 100 - v("COMPENSACAO") * 100));
      // Third-party contributions get the same exemption: 100.00 at 50 % gives 10000 - 5000 = 5000
      // cents.
      r.RecolhOutrasEntFolha =
          static_cast<std::int64_t>(std::nearbyint(v("VALORTERCEIRO") * 100 - v("VALORTERCEIRO") * p100));
    }
  }

  // 20. Earlier competences on commercialization and sports events.
  if (!ListaB(c) && recolheGps && normal && tomador) {
    // These four codes and 2500 below are exactly the ones the payroll query excludes, so a tax
    // code falls under one of the three queries. A code added here must also be added to that NOT
    // IN list, or its debits would be reported in both places.
    auto com = ExecutarSQL(GetSqlDebitoGPSAnterior("IN (2607, 2704, 2437, 2011)"));
    com->First();
    if (!com->Eof()) {
      // Unlike the payroll amounts, these are taken whole, without the philanthropic exemption
      // percentage.
      r.RecolhINSSComerc = Centavos(Valor(*com, "VALOREMPRESA"));
      r.RecolhOutrasEntComerc = Centavos(Valor(*com, "VALORTERCEIRO"));
    }
    auto evento = ExecutarSQL(GetSqlDebitoGPSAnterior("= 2500"));
    evento->First();
    if (!evento->Eof()) r.RecolhINSSEvento = Centavos(Valor(*evento, "VALOREMPRESA"));
  }

  // 21. Amounts paid to work cooperatives.
  if (ini >= EncodeDate(2000, 3, 1) && normal && empresaDeclara) {
    TParams pCoop;
    pCoop.Add("pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    pCoop.Add("pCodigoEstab").SetAsInteger(ACodigoEstab);
    pCoop.Add("pCompet").SetAsDate(ini);
    pCoop.Add("pGPSOrigem").SetAsInteger(2);
    pCoop.Add("pCodigoFpas").SetAsInteger(ACodigoFPAS);
    pCoop.Add("pMesSeg").SetAsDate(mesSeg);
    // ListaB isn't tested for this step because empresaDeclara already limits it to codes 115, 150
    // and 155.
    std::unique_ptr<TnClientDataSet>& cur = AOrganograma ? cOutraEmpPgto19 : cOutraEmpPgto03;
    AbrirOuAtualizar(cur, AOrganograma ? "OutraEmpPgto19" : "OutraEmpPgto03", pCoop);
    cur->First();
    if (!cur->Eof()) r.ValorCooperativas = Centavos(Valor(*cur, "VALOR"));
  }

  // 23.
  if (!r.TemValor() && !ehImposto650660()) return false;
  // A record without amounts gets this far only for codes 650 and 660, which still have process
  // data to deliver. ALinha is set before GravarLinha, which isn't handed the text. On the earlier
  // false returns ALinha keeps its previous content and nothing is written here.
  ALinha = MontarLinhaTipo12(r, quem);
  GravarLinha("12", quem);
  return true;
}
