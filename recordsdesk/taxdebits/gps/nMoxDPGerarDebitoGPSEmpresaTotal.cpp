// Company GPS run: the totals turned into debits (value due, tax code,
// retention on labour, accumulation of small debits), the recording of the
// debit keys on the payroll tax rows and the bookkeeping of undue credits.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/shared-rules/ValorMinimoRecolhimento.h"

using namespace pl;

namespace {

double Val(const TnClientDataSet& d, const char* campo) { return d.FieldByName(campo)->AsFloat(); }
int Int(const TnClientDataSet& d, const char* campo) { return d.FieldByName(campo)->AsInteger(); }

void Somar(TnClientDataSet& d, const char* campo, double v) {
  // Rounding after each addition keeps a long series of sums at two decimals and stops binary
  // remainders from building up.
  TField* f = d.FieldByName(campo);
  f->SetAsFloat(RoundValor(f->AsFloat() + v, 2));
}

// Totals of these four types are matched without regard to the tax code, both when merging in
// ConsolidarTotais and when GerarDebito looks for accumulated debits.
bool TipoFolha(int tipo) { return tipo == 1 || tipo == 2 || tipo == 9 || tipo == 10; }

// Other-entities code of a complementary tax code, by inscription type.
int ImpostoTerceiroComplementar(int codigo, int tipoInscr) {
  // Only inscription types 2 and 3 have substitutes: 2909 becomes 2917 for type 2, while the same
  // code with type 3 is returned unchanged.
  if (tipoInscr == 2) {
    if (codigo == 2909) return 2917;
    if (codigo == 2950) return 2976;
  } else if (tipoInscr == 3) {
    if (codigo == 2801) return 2810;
    if (codigo == 2852) return 2879;
  }
  return codigo;
}

// Decimal amounts summed by the GPS split 3 merge.
constexpr const char* kCamposSomados[] = {
    "ValorSegurado",         "ValorEmpresa",     "ValorTerceiro",       "ValorDeducao",
    "ValorCompensacaoMObra", "ValorCompensacao", "ValorSalContribFunc", "ValorSalContribTerc",
    "ValorSalContribDir",    "ValorSalContrib",  "ValorDebito",         "BaseCompensacao"};

// The fields of the totals, one row per GPS to be issued.
void DefinirCamposTotal(TnClientDataSet& t) {
  // The order of these calls matters: ConsolidarTotais copies rows between two datasets by field
  // position, and both are defined here.
  for (const char* c : {"CodigoEmpresa", "CodigoEstab"}) t.AddField(c, ftInteger);
  t.AddField("DataInicial", ftDate);
  t.AddField("DataFinal", ftDate);
  for (const char* c : {"CodigoImposto", "VariacaoImposto", "CodigoImpostoTerc", "VariacaoImpostoTerc"})
    t.AddField(c, ftInteger);
  t.AddField("TipoGPS", ftSmallint);
  t.AddField("ClassifOrgan", ftString, 30);
  t.AddField("CodigoOutEmp", ftInteger);
  for (const char* c : {"ValorSegurado", "ValorEmpresa", "ValorTerceiro", "ValorDeducao", "BaseCompensacao",
                        "ValorCompensacaoMObra", "ValorCompensacao", "ValorSalContribFunc",
                        "ValorSalContribTerc", "ValorSalContribDir", "ValorSalContrib", "ValorDebito"})
    t.AddField(c, ftFMTBcd);
  t.AddField("Terceiros", ftInteger);
  t.AddField("Observacao", ftString, 200);
  t.AddField("DescrOrganograma", ftString, 100);
  t.AddField("BaseGPS", ftFMTBcd);
  t.AddField("IsencaoFilantropica", ftFloat);
  t.AddField("IsencaoConvenios", ftFloat);
  t.AddField("AtividadeSimples", ftString, 10);
  t.AddField("ValorInssConvenio", ftFMTBcd);
  t.AddField("NotaFiscal", ftString, 20);
  t.AddField("Serie", ftString, 10);
  t.AddField("DatarCto", ftDate);
  t.AddField("ChaveLctoFisSai", ftLargeint);
}

}  // namespace

void CriarCamposTotalGPSEmpresa(TnClientDataSet& t) {
  // A dataset that is already active is left as it is with its rows, so the call can be repeated
  // without losing totals.
  if (t.Active()) return;
  DefinirCamposTotal(t);
  t.CreateDataSet();
}

// Tells whether the current total holds any amount. Deductions and compensations are added like
// the rest, not subtracted, so a total consisting only of a deduction is still recorded. BaseGPS
// is not counted: a base alone does not justify a total.
bool TnMoxDPGerarDebitoGPSEmpresa::ValidarPodeGravar() const {
  const TnClientDataSet& t = *cdsTotal;
  double soma = 0;
  for (const char* c :
       {"ValorSegurado", "ValorEmpresa", "ValorTerceiro", "ValorDeducao", "ValorCompensacaoMObra",
        "ValorCompensacao", "ValorSalContribFunc", "ValorSalContribDir", "ValorSalContribTerc"})
    soma = RoundValor(soma + Val(t, c), 2);
  return soma > 0;
}

// True when the configuration has a date for it (above 0) and the run starts on that date or
// later. GetDados is called first so that the date is read from loaded data.
bool TnMoxDPGerarDebitoGPSEmpresa::UtilizarValorTerceiroParaCompensar() {
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  cfg->GetDados();
  return cfg->DataCompensacaoTerceiros > 0 && FDataIni >= cfg->DataCompensacaoTerceiros;
}

// The part of the other entities' amount that compensations may use up, net of the philanthropic
// exemption. It is 0 unless the date rule allows it or there is an exemption percentage: with 20
// percent, an amount of 100.00 gives 80.00.
double TnMoxDPGerarDebitoGPSEmpresa::BuscarValorTerceiroParaCompensar() {
  const double p = TnDadosGPSSingleton::GetInstance()->PercIsencaoFilant;
  if (!UtilizarValorTerceiroParaCompensar() && !(p > 0)) return 0;
  const double terceiro = Val(*cdsTotal, "ValorTerceiro");
  return RoundValor(terceiro - terceiro * p / 100, 2);
}

// Works on the current row of cdsTotal, so the caller must be placed on the right total.
double TnMoxDPGerarDebitoGPSEmpresa::ValorTotalDevido() {
  const TnClientDataSet& t = *cdsTotal;
  const double seg = Val(t, "ValorSegurado"), emp = Val(t, "ValorEmpresa"), ded = Val(t, "ValorDeducao"),
               mobra = Val(t, "ValorCompensacaoMObra"), comp = Val(t, "ValorCompensacao"),
               terc = Val(t, "ValorTerceiro"), filant = Val(t, "IsencaoFilantropica");
  double r;
  // When compensations exceed the employees' and employer's amounts and may not touch the other
  // entities, the latter stay due in full. With 100 + 200, a labour retention of 500 and other
  // entities of 50, the value due is 50. If they may be used for compensation, the same figures
  // give 50 + 300 - 500 = -150.
  if (!UtilizarValorTerceiroParaCompensar() && RoundValor(seg + emp - (ded + mobra + comp), 2) < 0)
    r = terc != 0 ? terc : seg + emp - ded - mobra - comp - filant;
  else
    r = terc + seg + emp - (ded + mobra + comp + filant);
  return RoundValor(r, 2);
}

// Chooses the code the debit is issued under. The amounts come as arguments because GerarDebito
// calls this twice, for the total alone and for the total with its accumulated debits; type and
// codes come from the current row of cdsTotal.
void TnMoxDPGerarDebitoGPSEmpresa::EscolherImposto(double AValorSegurado, double AValorEmpresa,
                                                   double AValorDeducao, double ARetencaoUtilizada,
                                                   double AValorCompensacao, double AValorTerceiro,
                                                   double ATotalDevido, int& ACodigoImposto,
                                                   int& AVariacaoImposto) {
  const TnClientDataSet& t = *cdsTotal;
  const int tipo = Int(t, "TipoGPS");
  const int codigo = Int(t, "CodigoImposto");
  // A rural total in which the other entities make up the whole value due takes their own code:
  // 2607 becomes 2615 and 2704 becomes 2712, with the variation unchanged.
  if ((codigo == 2607 || codigo == 2704) && (tipo == 3 || tipo == 11) &&
      RoundValor(AValorTerceiro, 2) == RoundValor(ATotalDevido, 2)) {
    ACodigoImposto = codigo == 2607 ? 2615 : 2712;
    AVariacaoImposto = Int(t, "VariacaoImposto");
    return;
  }
  // Nothing is left for employees and employer, but the other entities are still owed, so their
  // code is used. With 300 due, a retention of 300 and other entities of 50, the first sum is 0
  // and the test holds. Type 9 derives the code from the complementary one.
  if (RoundValor(AValorSegurado + AValorEmpresa - AValorDeducao - ARetencaoUtilizada - AValorCompensacao,
                 2) <= 0 &&
      AValorTerceiro > 0) {
    ACodigoImposto = tipo == 9 ? ImpostoTerceiroComplementar(FCodigoImpostoCompl, FTipoInscr)
                               : Int(t, "CodigoImpostoTerc");
    AVariacaoImposto = Int(t, "VariacaoImpostoTerc");
    return;
  }
  ACodigoImposto = codigo;
  AVariacaoImposto = Int(t, "VariacaoImposto");
}

// Merges the totals of one establishment, period, type and other company into a second dataset and
// then writes the result back over cdsTotal. The organogram classification is dropped, which is
// what brings the rows of its different parts together.
void TnMoxDPGerarDebitoGPSEmpresa::ConsolidarTotais() {
  TnClientDataSet& t = *cdsTotal;
  TnClientDataSet m("cdsTotalConsolidado");
  DefinirCamposTotal(m);
  m.CreateDataSet();
  m.SetIndexFieldNames(
      "CODIGOEMPRESA;CODIGOESTAB;DATAINICIAL;DATAFINAL;TIPOGPS;CODIGOOUTEMP;CODIGOIMPOSTO;VARIACAOIMPOSTO");
  for (t.First(); !t.Eof(); t.Next()) {
    // ValorTotalDevido and EscolherImposto both read the current row of cdsTotal, so they have to
    // run while t stands on the row being merged.
    const double devido = ValorTotalDevido();
    int imposto = 0, variacao = 0;
    EscolherImposto(Val(t, "ValorSegurado"), Val(t, "ValorEmpresa"), Val(t, "ValorDeducao"),
                    Val(t, "ValorCompensacaoMObra"), Val(t, "ValorCompensacao"), Val(t, "ValorTerceiro"),
                    devido, imposto, variacao);
    const int tipo = Int(t, "TipoGPS");
    bool achou = false;
    // The break leaves m on the matching row before Next can move it, so the Edit below changes
    // the right one. The search restarts from the first row for each total, as Post may have moved
    // the cursor.
    for (m.First(); !m.Eof() && !achou; m.Next()) {
      achou =
          Int(m, "CodigoEmpresa") == Int(t, "CodigoEmpresa") &&
          Int(m, "CodigoEstab") == Int(t, "CodigoEstab") &&
          m.FieldByName("DataInicial")->AsDateTime() == t.FieldByName("DataInicial")->AsDateTime() &&
          m.FieldByName("DataFinal")->AsDateTime() == t.FieldByName("DataFinal")->AsDateTime() &&
          Int(m, "TipoGPS") == tipo && Int(m, "CodigoOutEmp") == Int(t, "CodigoOutEmp") &&
          (TipoFolha(tipo) || (Int(m, "CodigoImposto") == imposto && Int(m, "VariacaoImposto") == variacao));
      if (achou) break;
    }
    if (achou)
      m.Edit();
    else
      m.Append();
    // Written on every merge, not just on the first, so the codes and the observation of the last
    // merged row remain. The amounts are added instead. A field named neither here nor in
    // kCamposSomados is not carried over.
    for (const char* c :
         {"CodigoEmpresa", "CodigoEstab", "DataInicial", "DataFinal", "CodigoImposto", "VariacaoImposto",
          "CodigoImpostoTerc", "VariacaoImpostoTerc", "TipoGPS", "CodigoOutEmp", "Terceiros", "Observacao"})
      m.FieldByName(c)->SetValue(t.FieldByName(c)->AsVariant());
    m.FieldByName("ClassifOrgan")->Clear();
    for (const char* c : kCamposSomados) Somar(m, c, Val(t, c));
    m.Post();
  }
  // Only emptied once every row has been merged, because up to here t is still the source. The
  // copy back goes by field position, which holds since DefinirCamposTotal defined both datasets.
  t.EmptyDataSet();
  for (m.First(); !m.Eof(); m.Next()) {
    t.Append();
    for (int i = 0; i < m.FieldCount(); ++i) t.Fields(i)->SetValue(m.Fields(i)->AsVariant());
    t.Post();
  }
}

// Opens the debits waiting to be gathered: form 1, with a value, not yet linked through CHAVEACUM
// and dated up to the start of the run. The sort order is needed by GerarDebito, which walks on
// from the first match and stops when the key changes.
void TnMoxDPGerarDebitoGPSEmpresa::AbrirDebitoAcum() {
  curDebitoAcum = ExecutarSQL(
      "select CODIGOEMPRESA, CODIGOESTAB, CHAVEDEBITOGPS, DATALCTOCTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
      "CODIGOOUTEMP, CLASSIFORGAN, VALORSEGURADO, VALOREMPRESA, VALORDEDUCAO, VALORTERCEIRO, "
      "VALORCOMPENSACAOMOBRA, VALORCOMPENSACAO, VALORDEBITO, CHAVEACUM, TIPOGPS, ISENCAOFILANTROPICA, "
      "VALORINSSCONVENIO from DEBITOGPS where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = "
      ":pCodigoEstab "
      "and FORMADEBITO = 1 and CHAVEACUM is null and VALORDEBITO > 0 and DATALCTOCTR <= :pDataLctoCtr and "
      "CHAVEORIGEM = :pChaveOrigem order by CODIGOEMPRESA ,CODIGOESTAB ,CODIGOOUTEMP ,CLASSIFORGAN "
      ",CODIGOIMPOSTO ,CHAVEDEBITOGPS",
      VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataIni), GetChaveOrigemCtr()}));
}

// Turns each total into one debit and, when earlier small debits join it in reaching the minimum,
// into a second one that gathers them. The steps depend on each other: the labour retention is
// settled before the tax code is chosen, and the first debit is inserted before the gathering one.
void TnMoxDPGerarDebitoGPSEmpresa::GerarDebito() {
  TnMoxDPGerarDebitoGPS::GerarDebito();
  if (!cdsTotal->Active() || cdsTotal->IsEmpty()) return;
  TTransacao transacao;
  auto* cfg = TnDadosCfgEmpresaMoxSingleton::GetInstance();
  const int quebra = cfg->QuebraGPS();
  // The merge must precede the loop, as it replaces the rows of cdsTotal that the loop reads.
  if (quebra == 3 && cfg->PorteEmp() != 8) ConsolidarTotais();
  const double minimo = PegarValorMinimoRecolhimento(FDataFim);
  const double percFilant = TnDadosGPSSingleton::GetInstance()->PercIsencaoFilant;
  TnClientDataSet& t = *cdsTotal;
  for (t.First(); !t.Eof(); t.Next()) {
    // Accumulated debits: debit, employees', employer, deduction, other
    // entities, labour retention, compensation, exemption, agreements.
    double aDeb = 0, aSeg = 0, aEmp = 0, aDed = 0, aTerc = 0, aMObra = 0, aComp = 0, aFilant = 0, aConv = 0;
    const double devido = ValorTotalDevido();
    const int tipo = Int(t, "TipoGPS");
    const int outEmp = Int(t, "CodigoOutEmp");
    const std::string classif = Trim(t.FieldByName("ClassifOrgan")->AsString());
    const TDateTime inicio = t.FieldByName("DataInicial")->AsDateTime();
    const TDateTime fim = t.FieldByName("DataFinal")->AsDateTime();

    // 1. Form of the first debit.
    int forma = devido >= minimo ? 0 : 1;
    // Earlier debits are looked up only while no paid value is registered for the run, as set by
    // CarregarPagoDebito. Otherwise all the accumulated sums stay 0 and no gathering debit
    // follows.
    if (GetValorPagoDebito() == 0) {
      AbrirDebitoAcum();
      TnClientDataSet& a = *curDebitoAcum;
      // A total without other company or classification holds 0 or an empty text, but is looked up
      // as null in the accumulated debits.
      const Variant vOutEmp = outEmp > 0 ? Variant(outEmp) : Variant::Null();
      const Variant vClassif = classif.empty() ? Variant::Null() : Variant(classif);
      const bool folha = TipoFolha(tipo);
      bool achou;
      // Payroll totals look for any accumulated debit of the same key, while the other types must
      // also agree on the tax code.
      if (folha)
        achou = a.Locate("CODIGOEMPRESA;CODIGOESTAB;CODIGOOUTEMP;CLASSIFORGAN",
                         VarArrayOf({Int(t, "CodigoEmpresa"), Int(t, "CodigoEstab"), vOutEmp, vClassif}));
      else
        achou = a.Locate("CODIGOEMPRESA;CODIGOESTAB;CODIGOOUTEMP;CLASSIFORGAN;CODIGOIMPOSTO",
                         VarArrayOf({Int(t, "CodigoEmpresa"), Int(t, "CodigoEstab"), vOutEmp, vClassif,
                                     Int(t, "CodigoImposto")}));
      if (achou) {
        const int emp = Int(a, "CODIGOEMPRESA"), est = Int(a, "CODIGOESTAB"), oe = Int(a, "CODIGOOUTEMP"),
                  imp = Int(a, "CODIGOIMPOSTO");
        // Locate stops at the first match; the sorted rows are followed from there. The key values
        // were copied beforehand because the cursor moves on.
        for (; !a.Eof(); a.Next()) {
          if (Int(a, "CODIGOEMPRESA") != emp || Int(a, "CODIGOESTAB") != est || Int(a, "CODIGOOUTEMP") != oe)
            break;
          if (!folha && Int(a, "CODIGOIMPOSTO") != imp) break;
          const TDateTime lcto = a.FieldByName("DATALCTOCTR")->AsDateTime();
          // A debit dated inside the total's own period and with the same variation is not an
          // earlier one, so it is passed over instead of being gathered.
          if (lcto >= inicio && lcto <= fim && Int(a, "VARIACAOIMPOSTO") == Int(t, "VariacaoImposto"))
            continue;
          // As payroll totals are located without a tax code, the walk can meet debits of other
          // types, and these must not be mixed in.
          if (folha && !TipoFolha(Int(a, "TIPOGPS"))) continue;
          aDeb += Val(a, "VALORDEBITO");
          aSeg += Val(a, "VALORSEGURADO");
          aEmp += Val(a, "VALOREMPRESA");
          aDed += Val(a, "VALORDEDUCAO");
          aTerc += Val(a, "VALORTERCEIRO");
          aMObra += Val(a, "VALORCOMPENSACAOMOBRA");
          aComp += Val(a, "VALORCOMPENSACAO");
          aFilant += Val(a, "ISENCAOFILANTROPICA");
          aConv += Val(a, "VALORINSSCONVENIO");
        }
        aDeb = RoundValor(aDeb, 2);
        // A payroll debit gathers only what it found; below the minimum
        // with nothing gathered it is still kept for accumulation.
        if (!folha || aDeb > 0) forma = 1;
      }
    }

    // 2. Retention on labour.
    const double seg = Val(t, "ValorSegurado"), empr = Val(t, "ValorEmpresa"), ded = Val(t, "ValorDeducao"),
                 comp = Val(t, "ValorCompensacao"), mobra = Val(t, "ValorCompensacaoMObra"),
                 terc = Val(t, "ValorTerceiro");
    const double tercComp = BuscarValorTerceiroParaCompensar();
    // The most the labour retention can absorb: the employees' amount, the usable part of the
    // other entities and the employer's amount after the exemption, less what compensation and
    // deduction have already taken.
    const double disponivel = seg + tercComp + (empr - empr * percFilant / 100) - comp - ded;
    double retencao = mobra;
    if (RoundValor(mobra, 2) > RoundValor(disponivel, 2)) {
      // The retention is cut to what fits, and the excess is kept as a compensation if
      // FCompensacaoGPS is set. With employees 100, employer 200, nothing else and a retention of
      // 500, 300 is used here and 200 goes to InserirCompensacao. The exemption is truncated to
      // cents here, not rounded.
      retencao = seg + (empr - TruncateValor(empr * percFilant / 100, 2)) + tercComp - comp - ded;
      if (FCompensacaoGPS && mobra > retencao) InserirCompensacao(RoundValor(mobra - retencao, 2), retencao);
    }

    // 3. Observation of the total.
    if (retencao > 0 || Val(t, "BaseGPS") > 0) {
      t.Edit();
      if (retencao > 0)
        t.FieldByName("Observacao")
            ->SetAsString("BC Ret: " + FormatFloat("###,###,##0.00", Val(t, "BaseCompensacao")) +
                          "  Retenção: " + FormatFloat("###,##0.00", retencao));
      // Written last and as a whole, so when a total has both a retention and a base, the text of
      // the base is the one that remains.
      if (Val(t, "BaseGPS") > 0)
        t.FieldByName("Observacao")
            ->SetAsString("Base GPS: " + FormatFloat("###,###,##0.00", Val(t, "BaseGPS")) +
                          " - Origem: Produtor Rural");
      t.Post();
    }

    int imposto = 0, variacao = 0;
    // Uses the retention after the cut, not the one stored in the total, so that the code follows
    // the amounts actually recorded in the debit.
    EscolherImposto(seg, empr, ded, retencao, comp, terc, devido, imposto, variacao);
    std::string obs = t.FieldByName("Observacao")->AsString();
    // With this split the debits of one establishment differ by organogram part, and the
    // description in the observation tells them apart.
    if (quebra == 2) {
      const std::string descr = t.FieldByName("DescrOrganograma")->AsString();
      obs = obs.empty() ? descr : obs + ". " + descr;
    }
    const int terceiros = Int(t, "Terceiros");
    const double salFunc = Val(t, "ValorSalContribFunc"), salDir = Val(t, "ValorSalContribDir"),
                 salTerc = Val(t, "ValorSalContribTerc"), filant = Val(t, "IsencaoFilantropica"),
                 conv = Val(t, "ValorInssConvenio");

    // 4. First debit.
    InserirDebito(FCodigoEmpresa, FCodigoEstab, 0, 0, tipo, imposto, variacao, inicio, fim, classif, outEmp,
                  seg, empr, terceiros, terc, ded, retencao, comp, salFunc, salDir, salTerc, 0, 0, 0, devido,
                  filant, conv, obs, forma, 0);

    // 5. Gathering debit, once the accumulated debits reach the minimum.
    if (aDeb > 0 && !(minimo > RoundValor(devido + aDeb, 2))) {
      const double sSeg = seg + aSeg, sEmp = empr + aEmp, sDed = ded + aDed, sComp = comp + aComp,
                   sMObra = retencao + aMObra, sTerc = terc + aTerc;
      int impostoAcum = Int(t, "CodigoImposto"), variacaoAcum = Int(t, "VariacaoImposto");
      // The code is chosen again, since the sums can change the outcome. If the total owes only 5
      // to other entities, its first debit takes their code; with 8 of accumulated employer amount
      // the sum is above 0, and the gathering debit takes the total's own code.
      EscolherImposto(sSeg, sEmp, sDed, sMObra, sComp, sTerc, RoundValor(devido + aDeb, 2), impostoAcum,
                      variacaoAcum);
      // Amounts, exemption and agreements include the accumulated debits, but the three
      // contribution salaries are those of the current total alone.
      InserirDebito(FCodigoEmpresa, FCodigoEstab, 0, 0, tipo, impostoAcum, variacaoAcum, inicio, fim, classif,
                    outEmp, sSeg, sEmp, terceiros, sTerc, sDed, sMObra, sComp, salFunc, salDir, salTerc, 0, 0,
                    0, RoundValor(devido + aDeb, 2), filant + aFilant, conv + aConv, obs, 2, 0);
    }
  }
  // Committed once after the loop, so the debits of all the totals are confirmed together.
  transacao.Commit();
}

void TnMoxDPGerarDebitoGPSEmpresa::GravarChaveImpostoCalculo() {
  // Without a calculation period there are no payroll rows to mark.
  if (FCodigoPerCalculo <= 0) return;
  TnClientDataSet& d = *cdsDebito;
  for (d.First(); !d.Eof(); d.Next()) {
    // Marks only rows with ComProcesso '1', in the period itself or in the periods grouped under
    // it. FiltroChaveDebitoComProcesso reads the key back later to find the debit again.
    std::string sql =
        "Update ImpostoCalculo set ChaveDebitoGPS = :pChaveDebitoGPS where ImpostoCalculo.CodigoEmpresa = "
        ":pCodigoEmpresa and ImpostoCalculo.CodigoEstab = :pCodigoEstab and ImpostoCalculo.ComProcesso = '1' "
        "and "
        "(ImpostoCalculo.CodigoPerCalculo = :pCodigoPerCalculo or ImpostoCalculo.CodigoPerCalculo in(Select "
        "X.CodigoPerCalculo From PeriodoCalculo X where X.CodigoEmpresa = :pCodigoEmpresaX and "
        "X.CodigoPerCalculoAgrupador = :pCodigoPerCalculoX))";
    const int outEmp = d.FieldByName("CodigoOutEmp")->IsNull() ? 0 : Int(d, "CodigoOutEmp");
    // The two conditions are added only when the debit has an other company or a classification; a
    // debit without them marks the rows whatever these columns hold.
    if (outEmp > 0) sql += " and CodigoOutEmp = " + InteiroParaSQL(outEmp);
    const std::string classif = d.FieldByName("ClassifOrgan")->AsString();
    if (!Trim(classif).empty()) sql += " and ClassifOrgan = " + ValorParaSQL(Variant(classif));
    // The payroll row keeps the key as text.
    ExecutarSQLDireto(
        sql, VarArrayOf({std::to_string(Int(d, "ChaveDebitoGPS")), Int(d, "CodigoEmpresa"),
                         Int(d, "CodigoEstab"), FCodigoPerCalculo, FCodigoEmpresa, FCodigoPerCalculo}));
  }
}

void TnMoxDPGerarDebitoGPSEmpresa::LimparCreditoIndev() {
  TnMoxDPGerarDebitoGPS::LimparCreditoIndev();
  // Removes the credits the period generated, so that a new run can create them again. A credit
  // linked to a debit that is no longer open is kept. One without a link matches no debit in the
  // subselect and is deleted too.
  ExecutarSQLDireto("delete  from CREDITOINDEVGPS C  where C.CODIGOEMPRESA = " +
                    InteiroParaSQL(FCodigoEmpresa) + " and C.CODIGOESTAB = " + InteiroParaSQL(FCodigoEstab) +
                    " and C.DATALCTOCTR = " + DataParaSQL(FDataIni) +
                    " and C.CHAVEORIGEM = " + ValorParaSQL(Variant(GetChaveOrigemCtr())) +
                    " and not exists ( select 1  from DEBITOGPS D  where D.CHAVEDEBITOGPS = C.CHAVEDEBITOGPS "
                    " and D.SITUACAODEBITO <> 1) ");
}

double TnMoxDPGerarDebitoGPSEmpresa::PegarValorIndevido(int ACodigoEmpresa, int ACodigoEstab, int, int,
                                                        int ACodigoImposto, int AVariacaoImposto,
                                                        TDateTime ADataInicial) {
  // Adds up the credits dated one month before the given start: a run for March uses those of
  // February. The two unnamed parameters take no part in the filter.
  const Variant v =
      nDMSQLDataSet().PegarValorCampo(GetTabelaCreditoIndev(), "sum(VALORCREDITO)",
                                      "CODIGOEMPRESA = " + InteiroParaSQL(ACodigoEmpresa) +
                                          " and CODIGOESTAB = " + InteiroParaSQL(ACodigoEstab) +
                                          " and DATALCTOCTR = " + DataParaSQL(IncMonth(ADataInicial, -1)) +
                                          " and CODIGOIMPOSTO = " + InteiroParaSQL(ACodigoImposto) +
                                          " and VARIACAOIMPOSTO = " + InteiroParaSQL(AVariacaoImposto));
  // A sum over no rows is null in SQL, and text that is not a number becomes 0, so a month without
  // credits gives 0.
  return StrToFloatDef(Trim(VarToStr(v)), 0);
}

// Links the credits of the month before to the debit on the current row of cdsDebito, which must
// therefore be the debit just processed. Only credits without a key are taken, so those already
// used by another debit keep their link.
void TnMoxDPGerarDebitoGPSEmpresa::AtualizarCreditoIndev() {
  TnMoxDPGerarDebitoGPS::AtualizarCreditoIndev();
  const TnClientDataSet& d = *cdsDebito;
  ExecutarSQLDireto(
      " update CREDITOINDEVGPS set CHAVEDEBITOGPS = :pChaveDebitoGPS where CODIGOEMPRESA = :pCodigoEmpresa "
      "and "
      "CODIGOESTAB = :pCodigoEstab and DATALCTOCTR = :pDataLctoCtr and CODIGOIMPOSTO = :pCodigoImposto and "
      "VARIACAOIMPOSTO = :pVariacaoImposto and CHAVEORIGEM = :pChaveOrigem and CHAVEDEBITOGPS is null ",
      VarArrayOf({Int(d, "ChaveDebitoGPS"), Int(d, "CodigoEmpresa"), Int(d, "CodigoEstab"),
                  Variant::FromDate(IncMonth(d.FieldByName("DataLctoCtr")->AsDateTime(), -1)),
                  Int(d, "CodigoImposto"), Int(d, "VariacaoImposto"), GetChaveOrigemCtr()}));
}

void TnMoxDPGerarDebitoGPSEmpresa::AtualizarChaveDebitoGPS(int ACodigoImposto, int AVariacaoImposto) {
  TnMoxDPGerarDebitoGPS::AtualizarChaveDebitoGPS(ACodigoImposto, AVariacaoImposto);
  // The reverse of AtualizarCreditoIndev: it clears the link of the credits of the month before
  // for one tax code and variation. ExcluirDebito calls it before deleting a debit with an undue
  // value, so that the next run finds the credits free.
  ExecutarSQLDireto(
      " update CREDITOINDEVGPS set CHAVEDEBITOGPS = null where CODIGOEMPRESA = :pCodigoEmpresa and "
      "CODIGOESTAB = "
      ":pCodigoEstab and DATALCTOCTR = :pDataLctoCtr and CODIGOIMPOSTO = :pCodigoImposto and VARIACAOIMPOSTO "
      "= "
      ":pVariacaoImposto and CHAVEORIGEM = :pChaveOrigem ",
      VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(IncMonth(FDataIni, -1)), ACodigoImposto,
                  AVariacaoImposto, GetChaveOrigemCtr()}));
}

namespace {

// The paid debits of the period and origin (situation other than open, in
// forms 0 and 1); an undue value left empty counts as 0.
std::string TextoPagoDebito(const std::string& prefixo, const std::string& tabela) {
  // The column order is relied on by CarregarPagoDebito, which reads by position, and the text
  // ends inside the where clause so that filters can be appended. Form 2 is left out because a
  // gathering debit repeats amounts already held by the form 1 debits. Adding a null to the debit
  // sum would make it null, hence the IFNULL.
  return " select " + prefixo +
         " (CAST(sum(VALORDEBITO) AS NUMERIC(16,2))+CAST({IFNULL(sum(VALORINDEVIDO), 0)}  AS NUMERIC(16,2))) "
         "VALORDEBITO ,CAST(sum(VALORSEGURADO) AS NUMERIC(16,2)) VALORSEGURADO ,CAST(sum(VALOREMPRESA)  AS "
         "NUMERIC(16,2)) VALOREMPRESA ,CAST(sum(VALORTERCEIRO) AS NUMERIC(16,2)) VALORTERCEIRO "
         ",CAST(sum(VALORDEDUCAO)  AS NUMERIC(16,2)) VALORDEDUCAO ,CAST(sum(VALORCOMPENSACAOMOBRA) AS "
         "NUMERIC(16,2)) VALORCOMPENSACAOMOBRA ,CAST(sum(VALORCOMPENSACAO) AS NUMERIC(16,2)) "
         "VALORCOMPENSACAO "
         ",CAST(sum(VALORSALCONTRIBFUNC) AS NUMERIC(16,2)) VALORSALCONTRIBFUNC "
         ",CAST(sum(VALORSALCONTRIBTERC) AS "
         "NUMERIC(16,2)) VALORSALCONTRIBTERC ,CAST(sum(VALORSALCONTRIBDIR)  AS NUMERIC(16,2)) "
         "VALORSALCONTRIBDIR "
         "from " +
         tabela +
         " where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and DATALCTOCTR between "
         ":pDataInicial and :pDataFinal and CHAVEORIGEM = :pChaveOrigem and SITUACAODEBITO <> 1 and "
         "FORMADEBITO "
         "IN (0, 1)";
}

// The type is one of the codes of a "," or ";" separated list.
bool ListaTem(const std::string& lista, int tipo) {
  std::string l = lista;
  for (char& c : l)
    if (c == ',') c = ';';
  // Unreadable parts become -1, and an empty list contains no type at all; a caller that takes
  // empty to mean all types must test for that itself, as ValidarPerido does for type 2.
  for (const std::string& parte : StrToStrArray(l, ";"))
    if (StrToIntDef(Trim(parte), -1) == tipo) return true;
  return false;
}

}  // namespace

std::string TnMoxDPGerarDebitoGPSEmpresa::FiltroChaveDebitoComProcesso() {
  // Finds the debit through the key that GravarChaveImpostoCalculo left on the payroll rows with a
  // process. The column is text, so it is converted; no row or an unreadable key gives 0, and the
  // filter then asks for key 0.
  auto c = ExecutarSQL(
      "SELECT I.CHAVEDEBITOGPS FROM IMPOSTOCALCULO I WHERE I.CODIGOEMPRESA = :pCodigoEmpresa AND "
      "I.CODIGOPERCALCULO = :pCodigoPerCalculo and I.ComProcesso = '1' GROUP BY I.CHAVEDEBITOGPS",
      VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo}));
  const int chave = c->IsEmpty() ? 0 : StrToIntDef(Trim(c->Fields(0)->AsString()), 0);
  return " AND CHAVEDEBITOGPS = " + InteiroParaSQL(chave);
}

// Loads what the period has already paid, once as a grand total into the fields and once per tax
// code, variation and other company into cdsPagoDebito. GerarDebito depends on the grand total to
// decide whether accumulated debits are looked up.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarPagoDebito() {
  TnMoxDPGerarDebitoGPS::CarregarPagoDebito();
  TTransacao transacao;
  const std::string tabela = GetTabelaDebito();
  // The type filter is applied only when the debits come from DEBITOGPS; for another table it
  // stays empty.
  const std::string f1 = tabela == "DEBITOGPS" ? FilterInterval("TIPOGPS", FTipoGPS, tiNumeric, 0, true) : "";
  const std::string f2 =
      ListaTem(FTipoGPS, 9) || ListaTem(FTipoGPS, 10) ? FiltroChaveDebitoComProcesso() : "";
  const Variant valores = VarArrayOf({FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataIni),
                                      Variant::FromDate(FDataFim), GetChaveOrigemCtr()});
  auto totais = ExecutarSQL(TextoPagoDebito("", tabela) + f1 + f2, valores);
  // Everything is set to 0 first, or the figures of an earlier load would survive when nothing has
  // been paid.
  SetValorPagoDebito(0);
  FValorSeguradoPagoDebito = FValorEmpresaPagoDebito = FValorTerceiroPagoDebito = FValorDeducaoPagoDebito = 0;
  FValorCompensacaoMObraPagoDebito = FValorCompensacao = FValorSalContribFuncPagoDebito = 0;
  FValorSalContribTercPagoDebito = FValorSalContribDirPagoDebito = 0;
  // A sum without grouping returns a row even when no debit matches, so IsEmpty alone would not
  // reveal that case; the test on the first column does.
  if (!totais->IsEmpty() && totais->Fields(0)->AsFloat() != 0) {
    auto col = [&](int i) { return totais->Fields(i)->AsFloat(); };
    // The positions follow the columns of TextoPagoDebito with an empty prefix. A column inserted
    // there would shift all the fields below.
    SetValorPagoDebito(col(0));
    FValorSeguradoPagoDebito = col(1);
    FValorEmpresaPagoDebito = col(2);
    FValorTerceiroPagoDebito = col(3);
    FValorDeducaoPagoDebito = col(4);
    FValorCompensacaoMObraPagoDebito = col(5);
    FValorCompensacao = col(6);
    FValorSalContribFuncPagoDebito = col(7);
    FValorSalContribTercPagoDebito = col(8);
    FValorSalContribDirPagoDebito = col(9);
  }
  // The same text with the three grouping columns in front, which moves the amounts three
  // positions to the right; the period and origin parameters are shared with the first query.
  cdsPagoDebito = ExecutarSQL(TextoPagoDebito("CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOUTEMP, ", tabela) + f1 +
                                  f2 + " GROUP BY CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOUTEMP",
                              valores);
  transacao.Commit();
}

// Completes the check with the run's own start date, establishment list and GPS types.
void TnMoxDPGerarDebitoGPSEmpresa::ValidarPerido(int ACodigoEmpresa, int ACodigoEstab, TDateTime ADataFinal) {
  ValidarPerido(ACodigoEmpresa, ACodigoEstab, FDataIni, ADataFinal, Trim(Param("pCodigoEstab")), FTipoGPS);
}

// Stops the run with an exception when later data already builds on the period: debits dated after
// it, or compensations of the period that have been used again since.
void TnMoxDPGerarDebitoGPSEmpresa::ValidarPerido(int ACodigoEmpresa, int ACodigoEstab, TDateTime ADataInicial,
                                                 TDateTime ADataFinal, const std::string& AParamsEstab,
                                                 const std::string& ATipoGPS) {
  TTransacao transacao;
  // A type is generated when listed; an empty list generates every type but 9.
  const bool gera2 = ATipoGPS.empty() || ListaTem(ATipoGPS, 2);
  const bool gera9 = ListaTem(ATipoGPS, 9);
  // The choices enter the statement as constant conditions. With type 2 generated, any later debit
  // blocks the run; without it the first half becomes "type other than 2 and true", so later
  // debits of type 2 are ignored.
  const std::string t2 = gera2 ? "1 = 1" : "1 = 0";
  const std::string t9 = gera9 ? "1 = 1" : "1 = 0";
  const std::string origem = " and CHAVEORIGEM like 'MOX%' ";
  // With type 10 in the list, later debits do not block the run; the check of the compensations
  // below still applies.
  if (!ListaTem(ATipoGPS, 10)) {
    TParams p;
    p.CreateParam(ftInteger, "pCodigoEmpresa").SetAsInteger(ACodigoEmpresa);
    p.CreateParam(ftInteger, "pCodigoEstab").SetAsInteger(ACodigoEstab);
    p.CreateParam(ftDate, "pDataFinal").SetAsDate(ADataFinal);
    p.CreateParam(ftDate, "pDataInicial").SetAsDate(ADataInicial);
    // The second select looks at type 9 by its final date, and blocks only if type 9 is not being
    // generated. The nested date functions give the last day of the start month: from 15 March,
    // one month later is 15 April, and 15 days back is 31 March.
    auto c = ExecutarSQL(
        "select CODIGOEMPRESA, tipogps from DEBITOGPS where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB "
        "= "
        ":pCodigoEstab and DATALCTOCTR > :pDataFinal and (( (tipoGPS <> 2) and (not ( " +
            t2 + " )) ) or ( " + t2 + " )) " + origem +
            " union select CODIGOEMPRESA, tipogps from DEBITOGPS where CODIGOEMPRESA = :pCodigoEmpresa and "
            "CODIGOESTAB = :pCodigoEstab and DATAFINAL > CAST({TIMESTAMPADD(DAY, - {EXTRACT(DAY, "
            "{TIMESTAMPADD(MONTH, 1, cast(:pDataInicial as date))})} , {TIMESTAMPADD(MONTH, 1,  "
            "cast(:pDataInicial "
            "as date))})} AS DATE) and TipoGPS = 9 and (not ( " +
            t9 + " ))  " + origem,
        p);
    if (!c->IsEmpty())
      throw Exception("Existem cálculos ou Períodos superiores a data: " +
                      FormatDateTime("dd/mm/yyyy", ADataFinal));
  }
  const std::string estab = FilterInterval("I.CODIGOESTAB", AParamsEstab, tiNumeric, 0, true);
  const std::string tipos = FilterInterval("I.TipoGPS", ATipoGPS, tiNumeric, 0, true);
  // Without an establishment list, the highest ORDEM is sought within the same establishment. With
  // a list, this condition is dropped and uses in other establishments count as well.
  const std::string mesmoEstab = AParamsEstab.empty() ? "AND II.CODIGOESTAB = I.CODIGOESTAB " : "";
  TParams p;
  p.CreateParam(ftInteger, "PCODIGOEMPRESA").SetAsInteger(ACodigoEmpresa);
  p.CreateParam(ftInteger, "PCODIGOESTAB").SetAsInteger(ACodigoEstab);
  p.CreateParam(ftDate, "pDataInicial").SetAsDate(ADataInicial);
  p.CreateParam(ftDate, "pDataFinal").SetAsDate(ADataFinal);
  // ORDEM numbers the uses of a compensation within a month. If the period holds use 1 and a use 2
  // exists, 1 is below the maximum and the run is refused, as redoing it would change what use 2
  // relied on. The second select extends this across establishments for compensations dated from
  // DataCompensacaoCruzada on.
  auto c = ExecutarSQL(
      "SELECT 1 FROM INSSCOMPDET I WHERE I.CODIGOEMPRESA = :PCODIGOEMPRESA AND I.CODIGOESTAB = :PCODIGOESTAB "
      "AND "
      "(I.COMPETCOMP between :pDataInicial and :pDataFinal)  " +
          tipos +
          " AND I.ORDEM < (SELECT MAX(ORDEM) FROM INSSCOMPDET II WHERE II.CODIGOEMPRESA = I.CODIGOEMPRESA "
          "AND "
          "II.CODIGOESTAB = I.CODIGOESTAB AND II.COMPETCOMP = I.COMPETCOMP AND II.CODIGOINSSComp = "
          "I.CODIGOINSSComp) UNION SELECT 1 FROM INSSCOMPDET I WHERE I.CODIGOEMPRESA = :PCODIGOEMPRESA AND "
          "(I.COMPETCOMP between :pDataInicial and :pDataFinal)  " +
          estab + "  " + tipos +
          " AND I.ORDEM < (SELECT MAX(ORDEM) FROM INSSCOMPDET II WHERE II.CODIGOEMPRESA = I.CODIGOEMPRESA "
          "AND "
          "II.CODIGOINSSComp = I.CODIGOINSSComp  " +
          mesmoEstab +
          " AND II.COMPETCOMP = I.COMPETCOMP) AND exists(select 1 from INSSCOMP D join CfgEmpresaMox cfg on "
          "Cfg.codigoEmpresa = D.CodigoEmpresa where D.CodigoEmpresa = I.CodigoEmpresa and D.CodigoINSSComp "
          "= "
          "I.CodigoINSSComp and D.Compet >= cfg.DataCompensacaoCruzada) ",
      p);
  if (!c->IsEmpty())
    throw Exception("Existem compensações em data superior a: " +
                    FormatDateTime("dd/mm/yyyy", Item("pDataInicial").GetAsDate()));
  // Reached only when both checks have passed, since each of them leaves by an exception.
  transacao.Commit();
}
