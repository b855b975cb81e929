// The company GPS run's totals from the payments to providers and to other
// companies, and from the receipts on which the customer retained INSS.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"

using namespace pl;

namespace {

double Val(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsFloat(); }
int Int(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsInteger(); }
std::string Str(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->AsString(); }
bool Nulo(const TnClientDataSet& d, const char* c) { return d.FieldByName(c)->IsNull(); }
void Somar(TnClientDataSet& d, const char* c, double v) {
  TField* f = d.FieldByName(c);
  f->SetAsFloat(RoundValor(f->AsFloat() + v, 2));
}
// FindKey matches its values against the current index fields in order, so this must run before
// each lookup. Setting the index only when it differs avoids rebuilding it for every payment or
// receipt in the loops.
void TrocarIndice(TnClientDataSet& d, const char* indice) {
  if (d.GetIndexFieldNames() != indice) d.SetIndexFieldNames(indice);
}
void SetInt(TnClientDataSet& d, const char* c, int v) { d.FieldByName(c)->SetAsInteger(v); }

// The organogram unit of a classification, or the unit centralising it.
std::string Centralizar(const std::string& classif) {
  // Besides returning the classification, this leaves the shared organogram object positioned on
  // the returned unit, which the callers rely on when they set the tax codes next. A Central()
  // other than 2 returns the input unchanged.
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  org->SetClassifOrgan(classif);
  if (org->Central() != 2) return classif;
  // Copied before the repositioning, because the object then answers for another unit.
  const std::string c = org->ClassifOrganCentr();
  org->SetClassifOrgan(c);
  org->AtividadeSimples = org->AtividadeSimplesCentr();
  return c;
}

// The other company's data is read again only for another company: its
// cache queries on every positioning.
void PosicionarOutEmp(TnDadosOutraEmpresa* o, int codigo) {
  if (o->CodigoOutEmp() != codigo) o->SetCodigoOutEmp(codigo);
}

}  // namespace

// Fills curTercPgto, which InserirTercPgto reads. The inner query brings each payment down to one
// service row: a payment with ACRESSAT 5.00 and three services counts 5.00, where a direct join
// would count 15.00. The left join keeps payments without services, with zero amounts.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarDadosTercPgto() {
  // Service amounts are summed per payment first (of the company and
  // competence only, which keeps the join small), so that the payment's
  // own columns count once.
  static const std::string sql =
      "select TP.CODIGOEMPRESA, TP.CODIGOESTAB, O.PORTEEMP, O.ATIVCOMCOMITANTE, TP.CLASSIFORGAN, "
      "TP.CODIGOOUTEMP, "
      "TP.GPSORIGEM, TP.CODIGOIMPOSTOGPS, TP.VARIACAOIMPOSTOGPS, "
      "CAST(SUM(COALESCE(S.BASEGPS, 0)) AS NUMERIC(16,2)) BASEGPS, "
      "CAST(SUM(COALESCE(S.CONTRIBTERC, 0)) AS NUMERIC(16,2)) CONTRIBTERC, "
      "CAST(SUM(COALESCE(TP.ACRESSAT, 0)) AS NUMERIC(16,2)) ACRESSAT, "
      "CAST(SUM(COALESCE(S.RETIDO, 0)) AS NUMERIC(16,2)) RETIDO, "
      "CAST(SUM(COALESCE(S.RETPARTEEMP, 0)) AS NUMERIC(16,2)) RETPARTEEMP "
      "from TERCEIROPGTO TP "
      "left join (select S1.CODIGOEMPRESA, S1.CODIGOTERC, S1.COMPET, S1.SEQ, "
      "SUM(CASE WHEN S1.CODIGOSERVICO = 9066 THEN S1.VALOR ELSE 0 END) BASEGPS, "
      "SUM(CASE WHEN S1.CODIGOSERVICO = 9057 THEN S1.VALOR ELSE 0 END) CONTRIBTERC, "
      "SUM(CASE WHEN S1.CODIGOSERVICO <> 9062 THEN COALESCE(S1.VALORRETIDO, 0) ELSE 0 END) RETIDO, "
      "SUM(CASE WHEN S1.CODIGOSERVICO = 9062 THEN COALESCE(S1.VALORRETIDO, 0) ELSE 0 END) RETPARTEEMP "
      "from TERCEIROPGTOSERVICO S1 where S1.CODIGOEMPRESA = :pCodigoEmpresa and S1.COMPET = :pCompet "
      "group by S1.CODIGOEMPRESA, S1.CODIGOTERC, S1.COMPET, S1.SEQ) S on "
      "S.CODIGOEMPRESA = TP.CODIGOEMPRESA and S.CODIGOTERC = TP.CODIGOTERC and S.COMPET = TP.COMPET and "
      "S.SEQ = "
      "TP.SEQ "
      "left join CFGEMPRESAMOXOPCAO O on O.CODIGOEMPRESA = TP.CODIGOEMPRESA and O.DATAOPCAO = (select "
      "max(O1.DATAOPCAO) from CFGEMPRESAMOXOPCAO O1 where O1.CODIGOEMPRESA = TP.CODIGOEMPRESA and "
      "O1.DATAOPCAO < "
      ":pDataOpcao) "
      "where TP.CODIGOEMPRESA = :pCodigoEmpresa and TP.CODIGOESTAB = :pCodigoEstab and TP.COMPET = :pCompet "
      "and "
      "TP.GPSORIGEM in (1, 3, 4, 5, 6, 7, 8, 9, 12, 13) "
      "group by TP.CODIGOEMPRESA, TP.CODIGOESTAB, O.PORTEEMP, O.ATIVCOMCOMITANTE, TP.CLASSIFORGAN, "
      "TP.CODIGOOUTEMP, TP.GPSORIGEM, TP.CODIGOIMPOSTOGPS, TP.VARIACAOIMPOSTOGPS";
  // The competence is the first day of the month, and the option date is compared with "less than"
  // the first day of the next month. For March, an option dated the 31st still counts and one
  // dated 1 April does not.
  const TDateTime inicio = StartOfTheMonth(FDataIni);
  // In the order the names first appear in the text.
  const Variant valores = VarArrayOf({FCodigoEmpresa, Variant::FromDate(inicio),
                                      Variant::FromDate(IncDay(EndOfTheMonth(inicio), 1)), FCodigoEstab});
  // The first call opens the query and later ones run it again with new values, so the cursor
  // stays the same object between runs.
  if (!curTercPgto)
    curTercPgto = ExecutarSQL(sql, valores);
  else
    RefreshSQL(*curTercPgto, valores);
}

// The text ends in WHERE, so a caller must append at least one condition. The service codes are
// tested in the join and not in the WHERE, so payments without these services stay in the result
// but add nothing to the sum.
std::string TnMoxDPGerarDebitoGPSEmpresa::GetSQLValorInssTercPgto() {
  return "SELECT SUM(TPS.VALOR) AS VALORINSS FROM TERCEIROPGTO TP LEFT JOIN TERCEIROPGTOSERVICO TPS ON "
         "TPS.CODIGOEMPRESA = TP.CODIGOEMPRESA AND TPS.CODIGOTERC = TP.CODIGOTERC AND TPS.COMPET = TP.COMPET "
         "AND "
         "TPS.SEQ = TP.SEQ AND TPS.CODIGOSERVICO IN ( 9050, 9064, 9065, 9054, 9055, 9056 ) WHERE ";
}

// Sums the INSS services of the payments that match the given keys. Establishment, unit, tax code,
// variation and other company also accept a payment where the column is null; the company, the GPS
// origin and the competence must match exactly.
double TnMoxDPGerarDebitoGPSEmpresa::GetValorInssTercPgto(int ACodigoEmpresa, int ACodigoEstab,
                                                          int ACodigoImposto, int AVariacaoImposto,
                                                          const std::string& AClassifOrgan, int ACodigoOutEmp,
                                                          int AGPSOrigem, TDateTime ADataInicial) {
  const std::string sql =
      GetSQLValorInssTercPgto() + " tp.CodigoEmpresa = " + InteiroParaSQL(ACodigoEmpresa) +
      " and (tp.CodigoEstab = " + InteiroParaSQL(ACodigoEstab) + " or tp.CodigoEstab is null)" +
      " and (tp.ClassifOrgan = " + ValorParaSQL(Variant(AClassifOrgan), ftString) +
      " or tp.ClassifOrgan is null)" + " and (tp.codigoImpostoGPS = " + InteiroParaSQL(ACodigoImposto) +
      " or tp.codigoImpostoGPS is null) " +
      " and (tp.VARIACAOIMPOSTOGPS = " + InteiroParaSQL(AVariacaoImposto) +
      " or tp.VARIACAOIMPOSTOGPS is null) " + " and (tp.CodigoOutEmp = " + InteiroParaSQL(ACodigoOutEmp) +
      " or tp.CodigoOutEmp is null)" + " and tp.GPSOrigem = " + InteiroParaSQL(AGPSOrigem) +
      " and tp.Compet = " + DataParaSQL(StartOfTheMonth(ADataInicial));
  auto c = ExecutarSQL(sql);
  // A SUM without GROUP BY gives one row even when no payment matches, so that case normally
  // arrives as a null sum and not as an empty result.
  if (c->IsEmpty()) return 0;
  return c->FieldByName("VALORINSS")->AsFloat();
}

// Works in two modes. With an empty ACampo it sums the payments' own amounts for every origin
// except 6; with a column name it sums that column for origin 6 alone. It walks the whole dataset
// and leaves its cursor at the end.
double TnMoxDPGerarDebitoGPSEmpresa::GetValorOutEmpPgto(const std::string& AClassifOrgan, int ACodigoOutEmp,
                                                        const std::string& ACampo) {
  if (!curOutraEmpPgto05) return 0;
  TnClientDataSet& p = *curOutraEmpPgto05;
  const int quebra = TnDadosCfgEmpresaMoxSingleton::GetInstance()->QuebraGPS();
  double soma = 0;
  auto visitar = [&] {
    for (p.First(); !p.Eof(); p.Next()) {
      // Company 0 accepts the payments of every other company.
      if (ACodigoOutEmp != 0 && Int(p, "CODIGOOUTEMPGPS") != ACodigoOutEmp) continue;
      // With break 1 the unit is ignored, with break 2 it must be equal, and under another value
      // no row matches and the result is 0.
      if (!(quebra == 1 || (quebra == 2 && Str(p, "CLASSIFORGAN") == AClassifOrgan))) continue;
      const int origem = Int(p, "GPSORIGEM");
      if (ACampo.empty()) {
        if (origem == 6) continue;
        // Origins 1 and 3 contribute the SAT part alone. With GPSVALOR 100.00 and VALORSAT 3.00,
        // origin 1 adds 3.00 and origin 7 adds 103.00.
        soma += (origem == 1 || origem == 3) ? Val(p, "VALORSAT") : Val(p, "GPSVALOR") + Val(p, "VALORSAT");
      } else {
        if (origem != 6) continue;
        soma += p.FieldByName(ACampo)->AsFloat();
      }
      // Marks just the rows that entered the sum. The mark is not tested here, so asking again
      // with the same arguments gives the same total.
      p.Edit();
      p.FieldByName("ACUMULADO")->SetAsInteger(1);
      p.Post();
    }
  };
  visitar();
  return RoundValor(soma, 2);
}

double TnMoxDPGerarDebitoGPSEmpresa::GetValorOutEmpPgto(const std::string& AClassifOrgan, int ACodigoOutEmp) {
  return GetValorOutEmpPgto(AClassifOrgan, ACodigoOutEmp, std::string());
}

// Works in two passes over the shared totals: first the totals already there for the type get
// their tax codes and the other-company amounts, then each loaded payment is added to a matching
// total or starts a new one. CarregarDadosTercPgto must have run before, or the second pass is
// left out.
void TnMoxDPGerarDebitoGPSEmpresa::InserirTercPgto(int ATipoGPS) {
  TnClientDataSet& t = *cdsTotal;
  auto* gps = TnDadosGPSSingleton::GetInstance();
  auto* org = TnDadosOrganogramaSingleton::GetInstance();
  auto* outEmp = TnDadosOutraEmpresaSingleton::GetInstance();
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  const bool tipo13 = ATipoGPS == 2;
  const bool tipoSegurado = ATipoGPS == 1 || ATipoGPS == 9 || ATipoGPS == 10;
  // Type 10 does not load here although it sums these payments below, so it works on what
  // curOutraEmpPgto05 already holds.
  if (ATipoGPS != 2 && ATipoGPS != 9 && ATipoGPS != 10)
    CarregarOutEmpPgto(FCodigoEmpresa, FCodigoEstab, FDataIni);

  // The tax codes of every total of the type (those of the types processed
  // before keep theirs), and the other-company payments.
  for (t.First(); !t.Eof(); t.Next()) {
    if (Int(t, "TipoGPS") != ATipoGPS) continue;
    // The other company and the unit must both be positioned before SetarCodTabGPSOutEmp, and the
    // codes in the shared GPS object are read after it. Another order would give this total the
    // codes of the previous row.
    PosicionarOutEmp(outEmp, Int(t, "CodigoOutEmp"));
    org->SetClassifOrgan(Str(t, "ClassifOrgan"));
    org->AtividadeSimples = Str(t, "AtividadeSimples");
    SetarCodTabGPSOutEmp();
    t.Edit();
    SetInt(t, "CodigoImposto", tipo13 ? gps->CodigoImposto13 : gps->CodigoImposto);
    SetInt(t, "VariacaoImposto", tipo13 ? gps->VariacaoImposto13 : gps->VariacaoImposto);
    // Zero means that no tax code was found. The edit is cancelled before the exception, so the
    // row is not left half changed in edit state.
    if (Int(t, "CodigoImposto") == 0) {
      t.Cancel();
      throw Exception("Não foi possível encontrar o Código do Pgto GPS.\r\nEmpresa: " +
                      std::to_string(Int(t, "CodigoEmpresa")) + "\r\n" +
                      "Filial: " + std::to_string(Int(t, "CodigoEstab")));
    }
    SetInt(t, "CodigoImpostoTerc", tipo13 ? gps->CodigoImpostoTerc13 : gps->CodigoImpostoTerc);
    SetInt(t, "VariacaoImpostoTerc", tipo13 ? gps->VariacaoImpostoTerc13 : gps->VariacaoImpostoTerc);
    if (ATipoGPS == 1 || ATipoGPS == 10) {
      const double v = GetValorOutEmpPgto(Str(t, "ClassifOrgan"), Int(t, "CodigoOutEmp"));
      Somar(t, "ValorEmpresa", v);
      TField* f = t.FieldByName("IsencaoFilantropica");
      // The exemption is truncated, not rounded: 50 percent of 333.33 is 166.665 and adds 166.66.
      f->SetAsFloat(f->AsFloat() + TruncateValor(v * gps->PercIsencaoFilant / 100, 2));
      AdicionarAvulsoNaoPortuario();
    }
    t.Post();
  }

  if (!curTercPgto) return;
  TnClientDataSet& p = *curTercPgto;
  const int quebra = cfg->QuebraGPS();
  for (p.First(); !p.Eof(); p.Next()) {
    std::string classif = Str(p, "CLASSIFORGAN");
    // Starts with the size from the company's own option and gives way to the other company's size
    // when that one has its own GPS. It decides below whether the company part is calculated.
    int porte = Int(p, "PORTEEMP");
    int o = 0;
    const bool temOutEmp = !Nulo(p, "CODIGOOUTEMP");
    const int codOutEmp = Int(p, "CODIGOOUTEMP");
    // A payment without other company has no GPS of its own: the data left
    // by an earlier payment must not decide for it.
    bool possuiGPS = false;
    if (temOutEmp) {
      PosicionarOutEmp(outEmp, codOutEmp);
      if (outEmp->PossuiGPS) {
        possuiGPS = true;
        porte = outEmp->PorteEmp;
        SetarCodTabGPSOutEmp();
        o = outEmp->CodigoOutEmp();
      }
    }
    // Replaces classif with the centralising unit and then loads the codes for that unit and the
    // payment's other company. Centralizar must come first, since it moves the organogram object.
    auto selecionar = [&] {
      classif = Centralizar(classif);
      PosicionarOutEmp(outEmp, codOutEmp);
      SetarCodTabGPSOutEmp();
    };
    if (!PorteEhSimples(porte)) selecionar();
    // Substituto: the platform's GPS origin list — the payment whose GPS origin carries its own tax code is
    // member 11 of that list, stored as 12.
    const bool impostoProprio = Int(p, "GPSORIGEM") == 12 && !Nulo(p, "CODIGOIMPOSTOGPS");
    // A tax code or variation recorded on the payment takes precedence over the one of the GPS
    // object.
    const int imp = Nulo(p, "CODIGOIMPOSTOGPS") ? gps->CodigoImposto : Int(p, "CODIGOIMPOSTOGPS");
    const int var = Nulo(p, "VARIACAOIMPOSTOGPS") ? gps->VariacaoImposto : Int(p, "VARIACAOIMPOSTOGPS");
    bool achou;
    if (quebra == 1) {
      // With break 1 the totals are not split by unit, so the classification is blank in the
      // search and in a row appended later.
      classif.clear();
      TrocarIndice(t, "CodigoEmpresa;CodigoEstab;TipoGPS;CodigoOutEmp;CodigoImposto;VariacaoImposto");
      // The tax code takes part in the search when the other company has its own GPS or the
      // payment carries its own code. Otherwise the shorter key finds a total with other company
      // 0, whatever its tax code.
      if (possuiGPS || impostoProprio)
        achou = t.FindKey({FCodigoEmpresa, FCodigoEstab, ATipoGPS, codOutEmp, imp, var});
      else
        achou = t.FindKey({FCodigoEmpresa, FCodigoEstab, ATipoGPS, 0});
    } else {
      TrocarIndice(t,
                   "CodigoEmpresa;CodigoEstab;TipoGPS;ClassifOrgan;CodigoOutEmp;CodigoImpostoTerc;"
                   "VariacaoImpostoTerc");
      if (possuiGPS) {
        const int impT = Nulo(p, "CODIGOIMPOSTOGPS") ? gps->CodigoImpostoTerc13 : Int(p, "CODIGOIMPOSTOGPS");
        const int varT =
            Nulo(p, "VARIACAOIMPOSTOGPS") ? gps->CodigoImpostoTerc13 : Int(p, "VARIACAOIMPOSTOGPS");
        achou = t.FindKey({FCodigoEmpresa, FCodigoEstab, ATipoGPS, classif, codOutEmp, impT, varT});
      } else {
        achou = t.FindKey({FCodigoEmpresa, FCodigoEstab, ATipoGPS, classif});
      }
    }
    const double base = Val(p, "BASEGPS");
    // Adds the INSS of the services less what was already retained, for origins 3 and 9 alone:
    // with INSS 1000.00 and RETIDO 110.00 the total grows by 890.00. The unit passed is the
    // payment's own, not the centralising one.
    auto valorTerceiro = [&] {
      const int origem = Int(p, "GPSORIGEM");
      if (!tipoSegurado || (origem != 3 && origem != 9)) return;
      Somar(t, "ValorTerceiro",
            GetValorInssTercPgto(FCodigoEmpresa, FCodigoEstab, Int(p, "CODIGOIMPOSTOGPS"),
                                 Int(p, "VARIACAOIMPOSTOGPS"), Str(p, "CLASSIFORGAN"), codOutEmp, origem,
                                 FDataIni) -
                Val(p, "RETIDO"));
    };
    // For the types 1, 9 and 10 the payment's own code prevails. With break 1 these columns belong
    // to the search index, so what is written here decides whether a later payment finds this row.
    auto codigos = [&] {
      if (tipoSegurado) {
        SetInt(t, "CodigoImposto",
               Nulo(p, "CODIGOIMPOSTOGPS") ? gps->CodigoImposto : Int(p, "CODIGOIMPOSTOGPS"));
        SetInt(t, "VariacaoImposto",
               Nulo(p, "VARIACAOIMPOSTOGPS") ? gps->VariacaoImposto : Int(p, "VARIACAOIMPOSTOGPS"));
        SetInt(t, "CodigoImpostoTerc", gps->CodigoImpostoTerc);
        SetInt(t, "VariacaoImpostoTerc", gps->VariacaoImpostoTerc);
      } else {
        SetInt(t, "CodigoImposto", gps->CodigoImposto13);
        SetInt(t, "VariacaoImposto", gps->VariacaoImposto13);
        SetInt(t, "CodigoImpostoTerc", gps->CodigoImpostoTerc13);
        SetInt(t, "VariacaoImpostoTerc", gps->VariacaoImpostoTerc13);
      }
    };
    // Applies both percentages in one product and truncates once. A base of 1000.99 at 20 and 50
    // percent gives 100.099, so 100.09 is added to the exemption.
    auto segurado = [&] {
      if (!tipoSegurado) return;
      Somar(t, "ValorSegurado", Val(p, "CONTRIBTERC"));
      Somar(t, "ValorSalContribTerc", base);
      TField* f = t.FieldByName("IsencaoFilantropica");
      f->SetAsFloat(f->AsFloat() +
                    TruncateValor(base * gps->PercDirAuton / 100 * gps->PercIsencaoFilant / 100, 2));
    };
    const double perc = gps->PercDirAuton + gps->PercEntFinanc;
    // The contribution before any reduction: a base of 1000.00 at 20 plus 2.5 percent gives
    // 225.00. The compensation below is measured against it.
    const double cheia = perc * base / 100;
    if (achou) {
      t.Edit();
      segurado();
      // For a Simples size the company part, the codes and the compensation are left as they are;
      // at most the third-party value is added, when the other company has its own GPS.
      if (!PorteEhSimples(porte)) {
        codigos();
        SetInt(t, "Terceiros", gps->Terceiros);
        if (tipoSegurado) {
          // In the last of the three cases the call returns a base and the percentage is applied
          // afterwards: 600.00 at 22.5 percent gives 135.00.
          double reduzida;
          const bool aPartirDe2025 =
              YearOf(CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo)) > 2024;
          if (cfg->PorteEmp() == 9)
            reduzida = CalcularParteEmpresa(base, codOutEmp, FCodigoEstab, Str(p, "CLASSIFORGAN"), 0, 0);
          else if (EmpresaEhDesonerada() && aPartirDe2025)
            reduzida = CalcularParteEmpresa(base, codOutEmp, FCodigoEstab, Str(p, "CLASSIFORGAN"), 0, perc);
          else
            reduzida = CalcularParteEmpresa(base, codOutEmp, FCodigoEstab, Str(p, "CLASSIFORGAN"), 0, perc) *
                       perc / 100;
          // With ACRESSAT 10.00, a reduced part of 135.00 and RETPARTEEMP 20.00, the total grows
          // by 125.00.
          Somar(t, "ValorEmpresa", Val(p, "ACRESSAT") + RoundValor(reduzida, 2) - Val(p, "RETPARTEEMP"));
          // Passes on the part saved by the reduction, for example 225.00 less 135.00, which is
          // 90.00. The tax codes are read from the row, so codigos() must have run before.
          GerarCompensacaoAutomatica(cheia - reduzida, ATipoGPS, 2, o, Str(p, "CLASSIFORGAN"),
                                     Int(t, "CodigoImposto"), Int(t, "VariacaoImposto"));
          valorTerceiro();
        }
      } else if (possuiGPS && codOutEmp > 0) {
        valorTerceiro();
      }
      t.Post();
      continue;
    }
    // No total matched, so the payment opens one. The key columns are filled here and the row is
    // posted before the next payment, which can then find it and add to it.
    t.Append();
    SetInt(t, "CodigoEmpresa", FCodigoEmpresa);
    SetInt(t, "CodigoEstab", FCodigoEstab);
    t.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
    t.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
    SetInt(t, "TipoGPS", ATipoGPS);
    t.FieldByName("ClassifOrgan")->SetAsString(classif);
    SetInt(t, "CodigoOutEmp", possuiGPS ? codOutEmp : 0);
    // A Simples size skipped selecionar above, so the code may still be zero. This has to happen
    // before codigos() copies the codes into the row.
    if (gps->CodigoImposto == 0) selecionar();
    segurado();
    codigos();
    SetInt(t, "Terceiros", gps->Terceiros);
    if (tipoSegurado) {
      if (!PorteEhSimples(porte)) {
        const double reduzida =
            CalcularParteEmpresa(cheia, codOutEmp, FCodigoEstab, Str(p, "CLASSIFORGAN"), 0, 0);
        Somar(t, "ValorEmpresa", Val(p, "ACRESSAT") + reduzida - Val(p, "RETPARTEEMP"));
        GerarCompensacaoAutomatica(cheia - reduzida, ATipoGPS, 2, o, Str(p, "CLASSIFORGAN"),
                                   Int(t, "CodigoImposto"), Int(t, "VariacaoImposto"));
        valorTerceiro();
      } else if (possuiGPS && codOutEmp > 0) {
        valorTerceiro();
      }
    }
    t.Post();
  }
}

// The GPS type is a parameter of the query, so this must run again for each type before
// InserirRecebimento. That method does not check which type the cursor was loaded for.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarDadosRecebimento(int ATipoGPS) {
  const Variant valores =
      VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(StartOfTheMonth(FDataIni)), ATipoGPS});
  if (!curRecebimento)
    curRecebimento = ExecutarSQL("Recebimento04", valores);
  else
    RefreshSQL(*curRecebimento, valores);
}

// Adds each receipt's retention and base to the total of its unit and other company, or opens a
// new total when none matches. Without loaded receipts it does nothing.
void TnMoxDPGerarDebitoGPSEmpresa::InserirRecebimento(int ATipoGPS) {
  if (!curRecebimento) return;
  TnClientDataSet& r = *curRecebimento;
  TnClientDataSet& t = *cdsTotal;
  auto* gps = TnDadosGPSSingleton::GetInstance();
  auto* outEmp = TnDadosOutraEmpresaSingleton::GetInstance();
  const int quebra = TnDadosCfgEmpresaMoxSingleton::GetInstance()->QuebraGPS();
  // Types 1, 9 and 10 take the regular tax codes; the others take the 13 set.
  const bool normais = ATipoGPS == 1 || ATipoGPS == 9 || ATipoGPS == 10;
  for (r.First(); !r.Eof(); r.Next()) {
    // Centralising, positioning the other company and setting the codes must keep this order,
    // because the key and the codes of a new row come from the shared objects they leave behind.
    const std::string classif = Centralizar(Str(r, "CLASSIFORGAN"));
    PosicionarOutEmp(outEmp, Int(r, "CODIGOOUTEMP"));
    SetarCodTabGPSOutEmp();
    // Receipts from a company without its own GPS go to the common total, stored under other
    // company 0.
    const int o = outEmp->PossuiGPS ? Int(r, "CODIGOOUTEMP") : 0;
    bool achou;
    if (quebra == 1) {
      // The unit is not part of this key, so receipts of different units add up in the same row.
      TrocarIndice(t, "CodigoEmpresa;CodigoEstab;TipoGPS;CodigoOutEmp");
      achou = t.FindKey({FCodigoEmpresa, FCodigoEstab, ATipoGPS, o});
    } else {
      TrocarIndice(t, "CodigoEmpresa;CodigoEstab;TipoGPS;ClassifOrgan;CodigoOutEmp");
      achou = t.FindKey({FCodigoEmpresa, FCodigoEstab, ATipoGPS, classif, o});
    }
    if (achou) {
      t.Edit();
      // Several receipts can reach the same total, so the amounts accumulate: retentions of 110.00
      // and 55.00 leave 165.00.
      Somar(t, "ValorCompensacaoMObra", Val(r, "SUMRETENCGPS"));
      Somar(t, "BaseCompensacao", Val(r, "SUMVALORRCTO"));
      t.Post();
      continue;
    }
    t.Append();
    SetInt(t, "CodigoEmpresa", FCodigoEmpresa);
    SetInt(t, "CodigoEstab", FCodigoEstab);
    t.FieldByName("ClassifOrgan")->SetAsString(classif);
    SetInt(t, "CodigoOutEmp", o);
    t.FieldByName("DataInicial")->SetAsDateTime(FDataIni);
    t.FieldByName("DataFinal")->SetAsDateTime(FDataFim);
    SetInt(t, "TipoGPS", ATipoGPS);
    // The first receipt sets the amounts directly; later ones with the same key find the posted
    // row and go through the adding branch.
    t.FieldByName("ValorCompensacaoMObra")->SetAsFloat(Val(r, "SUMRETENCGPS"));
    t.FieldByName("BaseCompensacao")->SetAsFloat(Val(r, "SUMVALORRCTO"));
    SetInt(t, "CodigoImposto", normais ? gps->CodigoImposto : gps->CodigoImposto13);
    SetInt(t, "VariacaoImposto", normais ? gps->VariacaoImposto : gps->VariacaoImposto13);
    SetInt(t, "CodigoImpostoTerc", normais ? gps->CodigoImpostoTerc : gps->CodigoImpostoTerc13);
    SetInt(t, "VariacaoImpostoTerc", normais ? gps->VariacaoImpostoTerc : gps->VariacaoImpostoTerc13);
    t.Post();
  }
}
