// Company GPS run: the compensation rows of the recording step (new
// compensations, their uses and used-up marks) and the cross compensation
// of the competence (the month's correction and balances of each
// compensation used across the establishments).
#include <cstdint>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "recordsdesk/taxdebits/gps/nMoxDPGerarDebitoGPSEmpresa.h"
#include "recordsdesk/taxdebits/gps/nMoxMapsGPS.h"
#include "recordsdesk/taxdebits/gps/nMoxOGPSConsolidada.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

using namespace pl;

namespace {

bool Inteiro(TFieldType t) { return t == ftInteger || t == ftSmallint || t == ftLargeint || t == ftWord; }

// The first `n` fields of the current row go to the statement's parameters
// by position; a code kept as text goes to an integer parameter as a number.
void CopiarPorPosicao(const TnClientDataSet& ds, TParams& p, int n) {
  // The loop stops at the smallest of `n`, the parameter count and the field count, so a caller
  // leaves trailing fields out by passing a lower `n`. Parameters beyond the last copied field
  // keep what they held.
  for (int i = 0; i < n && i < p.Count() && i < ds.FieldCount(); ++i) {
    const TField* f = ds.Fields(i);
    TParam& par = p[i];
    // The callers reuse one statement for many rows. A null has to clear its parameter, or the
    // value of the row before would be written again.
    if (f->IsNull()) {
      par.Clear();
    } else if (Inteiro(par.DataType()) && f->DataType() == ftString) {
      // Blank text becomes null rather than 0. " 12 " is bound as 12, and text that is no number,
      // such as "A1", is bound as 0.
      const std::string t = Trim(f->AsString());
      if (t.empty())
        par.Clear();
      else
        par.SetAsLargeInt(StrToInt64Def(t, 0));
    } else {
      par.SetValue(f->AsVariant());
    }
  }
}

bool MesmaData(TDateTime a, TDateTime b) { return DateOf(a) == DateOf(b); }

// The row of company, compensation and month of a cross-compensation
// dataset (fields CodigoEmpresa, CodigoINSSComp, CompetComp).
bool AcharMesCruzado(TnClientDataSet& ds, int empresa, std::int64_t comp, TDateTime mes) {
  // On success the dataset stays on the row found, which lets a caller go straight to Edit. On
  // failure it stands past the last row. The search is a plain scan, so it needs no index.
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CodigoEmpresa")->AsInteger() == empresa &&
        ds.FieldByName("CodigoINSSComp")->AsLargeInt() == comp &&
        MesmaData(ds.FieldByName("CompetComp")->AsDateTime(), mes))
      return true;
  return false;
}

}  // namespace

// The field order matters: GravarCompensacoes binds these rows to its statements by position, so a
// field added in the middle would shift the values after it into the wrong parameters. A dataset
// that is already active keeps its structure and its rows.
void CriarCamposCompensacao(TnClientDataSet& compDet, TnClientDataSet& compRealizada,
                            TnClientDataSet& compCruzada) {
  if (!compDet.Active()) {
    compDet.AddField("CodigoEmpresa", ftInteger);
    compDet.AddField("CodigoINSSComp", ftLargeint);
    compDet.AddField("CodigoEstab", ftInteger);
    compDet.AddField("ClassifOrgan", ftString, 30);
    compDet.AddField("CodigoOutEmp", ftInteger);
    compDet.AddField("CodigoTabctbComp", ftInteger);
    compDet.AddField("Ordem", ftInteger);
    compDet.AddField("CompetComp", ftDate);
    compDet.AddField("TipoGPS", ftSmallint);
    for (const char* c : {"ValorComp", "ValorCompOrig", "SaldoCompCorrig", "SaldoCorrig", "ValorTotal"})
      compDet.AddField(c, ftFloat);
    compDet.AddField("ChaveOrigem", ftString, 100);
    compDet.AddField("OrigemDado", ftSmallint);
    compDet.CreateDataSet();
  }
  if (!compRealizada.Active()) {
    compRealizada.AddField("CompRealizada", ftString, 1);
    compRealizada.AddField("CodigoEmpresa", ftInteger);
    compRealizada.AddField("CodigoINSSComp", ftLargeint);
    compRealizada.AddField("CodigoEstab", ftInteger);
    compRealizada.AddField("ClassifOrgan", ftString, 30);
    compRealizada.AddField("CodigoOutEmp", ftInteger);
    compRealizada.CreateDataSet();
  }
  // The insert binds the first ten fields, CodigoEmpresa to SaldoFinal. ValorCorrecaoAcumulado and
  // SoAtualizar stand after them on purpose of position: they stay in memory and never reach that
  // statement.
  if (!compCruzada.Active()) {
    compCruzada.AddField("CodigoEmpresa", ftInteger);
    compCruzada.AddField("CodigoINSSComp", ftLargeint);
    compCruzada.AddField("CompetComp", ftDate);
    compCruzada.AddField("CodigoTabCTB", ftInteger);
    for (const char* c : {"ValorIndice", "ValorCorrecao", "SaldoInicial", "ValorComp", "SaldoInicialCorrig",
                          "SaldoFinal", "ValorCorrecaoAcumulado"})
      compCruzada.AddField(c, ftFloat);
    compCruzada.AddField("SoAtualizar", ftSmallint);
    compCruzada.CreateDataSet();
  }
}

// GravarCompensacoes tests sqlInsertINSSComp alone to learn whether the five statements exist, so
// they have to be created together.
void TnMoxDPGerarDebitoGPSEmpresa::PrepararSQLCompensacao() {
  TnDMConexao* con = nDMConexao();
  sqlInsertINSSComp = std::make_unique<TnDMClientDataSet>("InsINSSCOMP", con);
  sqlInsertINSSCompDet = std::make_unique<TnDMClientDataSet>("insINSSCompDet", con);
  sqlUpdateINSSComp = std::make_unique<TnDMClientDataSet>("INSSCompUpd", con);
  sqlInsertINSSCompcruzada = std::make_unique<TnDMClientDataSet>("INSSCompCruzadaInsert", con);
  SQLUpdateCompCruzada = std::make_unique<TnDMClientDataSet>("INSSCompCruzadaUpd", con);
}

// A compensation gets its code and its row before the cross months, uses and marks are written.
// The datasets are read but not emptied, so a second call would execute the same inserts again.
void TnMoxDPGerarDebitoGPSEmpresa::GravarCompensacoes() {
  if (!sqlInsertINSSComp) PrepararSQLCompensacao();

  // 1. New compensations: with automatic compensation, or always for the
  // revenue-based sizes. The automatic credits (kinds 2, 3 and 4), created
  // and used at once, go always: their uses are recorded below.
  const int porte = PegarPorteEmp(FCodigoEmpresa, CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo));
  const bool todas = FCompensacaoGPS || porte == 9 || porte == 10 || porte == 11;
  {
    TnClientDataSet& k = *cdsCompensacao;
    TParams& p = sqlInsertINSSComp->Params();
    for (k.First(); !k.Eof(); k.Next()) {
      const std::string tipo = Trim(k.FieldByName("CompensRealiz")->AsString());
      // With FCompensacaoGPS off and size 1, a row of kind "1" is skipped while one of kind "3" is
      // inserted. With size 9, both are inserted.
      if (!todas && tipo != "2" && tipo != "3" && tipo != "4") continue;
      // A compensation without a code could never be used or found again.
      if (k.FieldByName("CodigoINSSComp")->IsNull()) {
        // The number is posted back to the dataset, so the row keeps its code and a later pass
        // over it draws no second one from the sequence.
        k.Edit();
        k.FieldByName("CodigoINSSComp")->SetAsLargeInt(PegarProximaSequence("GENCODIGOINSSCOMP"));
        k.Post();
      }
      CopiarPorPosicao(k, p, p.Count());
      // This comes after the positional copy so that it replaces whatever the copy left in
      // pORIGEMDADO.
      p.ParamByName("pORIGEMDADO").SetAsInteger(1);
      sqlInsertINSSComp->Execute();
    }
  }

  // 2. Cross months: new ones inserted, recorded ones updated.
  TnClientDataSet& c = *cdsCompCruzada;
  for (c.First(); !c.Eof(); c.Next()) {
    // GerarCompCruzadaCompet sets SoAtualizar to 1 when the month was already in the loaded table.
    // Such a month gets only its final balance and used amount rewritten; its index and correction
    // stay as recorded.
    if (c.FieldByName("SoAtualizar")->AsInteger() == 1) {
      TParams& p = SQLUpdateCompCruzada->Params();
      // The order is fixed by the statement: the two new values first, then the three parts of the
      // key.
      p[0].SetValue(c.FieldByName("SaldoFinal")->AsVariant());
      p[1].SetValue(c.FieldByName("ValorComp")->AsVariant());
      p[2].SetAsInteger(c.FieldByName("CodigoEmpresa")->AsInteger());
      p[3].SetAsLargeInt(c.FieldByName("CodigoINSSComp")->AsLargeInt());
      p[4].SetValue(Variant::FromDate(DateOf(c.FieldByName("CompetComp")->AsDateTime())));
      SQLUpdateCompCruzada->Execute();
    } else {
      CopiarPorPosicao(c, sqlInsertINSSCompcruzada->Params(), 10);
      sqlInsertINSSCompcruzada->Execute();
    }
  }

  // 3. Uses of the compensations and their used-up marks.
  TnClientDataSet& d = *cdsCompDet;
  for (d.First(); !d.Eof(); d.Next()) {
    CopiarPorPosicao(d, sqlInsertINSSCompDet->Params(), sqlInsertINSSCompDet->Params().Count());
    sqlInsertINSSCompDet->Execute();
  }
  TnClientDataSet& r = *cdsCompRealizada;
  for (r.First(); !r.Eof(); r.Next()) {
    CopiarPorPosicao(r, sqlUpdateINSSComp->Params(), sqlUpdateINSSComp->Params().Count());
    sqlUpdateINSSComp->Execute();
  }
}

// The field map belongs to one cursor, so it is made again after each load.
// CalcularCorrecaoCompensacao reads the rows through it.
void TnMoxDPGerarDebitoGPSEmpresa::CarregarCompCruzada() {
  const TDateTime h = CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo);
  DestruirSQL(CurINSSCompCruzada);
  CurINSSCompCruzada = ExecutarSQL("INSSCompCruzada", VarArrayOf({FCodigoEmpresa, Variant::FromDate(DateOf(h))}));
  CurINSSCompCruzada->Map<TMapCompCruzada>();
}

double TnMoxDPGerarDebitoGPSEmpresa::PegarCorrecaoSelic(int ATipoGPS, int AFormaCorrecao, TDateTime AData,
                                                       TDateTime ACompetCorrecao) {
  return SomarCorrecaoCompensacao(ATipoGPS, AFormaCorrecao, AData, ACompetCorrecao, PegarCotacaoCorrecao);
}

// The first select takes the accounts of the company named in CodigoEmpCtb, restricted to the same
// account group. The second takes the company's own accounts and applies only when CodigoEmpCtb is
// null. The order by entry type and then account code decides which account BuscarTabelaContabil
// finds first.
void TnMoxDPGerarDebitoGPSEmpresa::CarregaTabelaContabil() {
  const std::string texto =
      "Select T.TipoLcto, T.CodigoTabCTB, T.CodigoGrupoTabelaContabil from TABCTBCOMPENSACAO T join "
      "CfgEmpresaMox C on C.CodigoEmpCtb = T.CodigoEmpresa and C.CodigoGrupoTabelaContabil = "
      "T.CodigoGrupoTabelaContabil where C.CodigoEmpresa = :pCodigoEmpresa "
      "union Select T.TipoLcto, T.CodigoTabCTB, T.CodigoGrupoTabelaContabil from TABCTBCOMPENSACAO T join "
      "CfgEmpresaMox C on C.CodigoEmpresa = T.CodigoEmpresa where C.CodigoEmpresa = :pCodigoEmpresa and "
      "C.CodigoEmpCtb is null order by 1, 2";
  if (curTabelaContabil)
    RefreshSQL(*curTabelaContabil, Variant(FCodigoEmpresa));
  else
    curTabelaContabil = ExecutarSQL(texto, Variant(FCodigoEmpresa));
}

// With several accounts for one entry type, the sort of the query makes the lowest code win. 0
// means that the type has no account.
int TnMoxDPGerarDebitoGPSEmpresa::BuscarTabelaContabil(int ATipoLcto) {
  if (!curTabelaContabil) CarregaTabelaContabil();
  TnClientDataSet& t = *curTabelaContabil;
  for (t.First(); !t.Eof(); t.Next())
    if (t.Fields(0)->AsInteger() == ATipoLcto) return t.Fields(1)->AsInteger();
  return 0;
}

// A first month with 1000.00 at 1.5 per cent gives a corrected balance of 1015.00 and a correction
// of 15.00. In a later month the index is applied to the uncorrected balance left over, and the
// month's correction is only what exceeds the previous final balance. With 800.00 left, 2 per cent
// and a previous final balance of 808.00, the corrected balance is 816.00 and the correction 8.00.
TnMoxDPGerarDebitoGPSEmpresa::TCorrecaoCompensacao TnMoxDPGerarDebitoGPSEmpresa::CalcularCorrecaoCompensacao(
    double AIndice, TnClientDataSet& ACompensacao) {
  if (!CurINSSCompCruzada) CarregarCompCruzada();
  TCorrecaoCompensacao r;
  const std::int64_t comp = ACompensacao.FieldByName("icCodigoINSSComp")->AsLargeInt();
  const double valorOrig = ACompensacao.FieldByName("icValorOrig")->AsFloat();
  const int forma = ACompensacao.FieldByName("icFormaCorrecao")->AsInteger();
  const TDateTime anterior =
      StartOfTheMonth(IncMonth(StartOfTheMonth(CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo)), -1));

  TnClientDataSet& cur = *CurINSSCompCruzada;
  auto& m = cur.Map<TMapCompCruzada>();
  bool temAnterior = false;
  double saldoFinalAnterior = 0, correcoesAnteriores = 0;
  for (cur.First(); !cur.Eof(); cur.Next()) {
    if (m.CodigoEmpresa->AsInteger() != FCodigoEmpresa || m.CodigoINSSComp->AsLargeInt() != comp) continue;
    const TDateTime mes = DateOf(m.CompetComp->AsDateTime());
    // The running month is left out too. If an earlier run recorded it, its own correction must
    // not enter the sum of the previous ones.
    if (mes > anterior) continue;
    correcoesAnteriores += m.ValorCorrecao->AsFloat();
    // The comparison is with the first day of the previous month, so a row counts as that month
    // only when its CompetComp is a first day.
    if (mes == anterior) {
      temAnterior = true;
      r.SaldoInicial = m.SaldoInicial->AsFloat() - m.ValorComp->AsFloat();
      saldoFinalAnterior = m.SaldoFinal->AsFloat();
    }
  }
  // Without a row for the previous month the balance starts from the original value. Under form 4
  // it starts from ValorTotal in the last row of curCompINSSDet, so the row order of that cursor
  // matters.
  if (!temAnterior) {
    r.SaldoInicial = valorOrig;
    if (forma == 4 && curCompINSSDet && curCompINSSDet->Active() && !curCompINSSDet->IsEmpty()) {
      curCompINSSDet->Last();
      r.SaldoInicial = curCompINSSDet->FieldByName("ValorTotal")->AsFloat();
    }
  }
  r.SaldoInicial = RoundValor(r.SaldoInicial, 2);
  r.SaldoInicialCorrig = RoundValor(r.SaldoInicial * (1 + AIndice / 100), 2);
  r.Correcao = temAnterior ? RoundValor(r.SaldoInicialCorrig - saldoFinalAnterior, 2)
                           : RoundValor(r.SaldoInicial * AIndice / 100, 2);
  r.CorrecaoAcumulada = RoundValor(r.Correcao + correcoesAnteriores, 2);
  // The final balance equals the corrected one until a use is recorded through
  // AtualizarCompCruzada.
  r.SaldoFinal = r.SaldoInicialCorrig;
  return r;
}

void TnMoxDPGerarDebitoGPSEmpresa::GerarCompCruzadaCompet(int ATipoGPS, int ACodigoEmpresa,
                                                          std::int64_t ACodigoINSSComp, int,
                                                          TnClientDataSet& curINSSComp) {
  const TDateTime compet = curINSSComp.FieldByName("icCompet")->AsDateTime();
  if (!EmpresaConfigParaCompCruzada(FCodigoEmpresa, compet)) return;
  TnClientDataSet& realizada = *cdsCompRealizada;
  // A compensation marked as used up in this run gets no row for the month.
  for (realizada.First(); !realizada.Eof(); realizada.Next())
    if (realizada.FieldByName("CodigoEmpresa")->AsInteger() == ACodigoEmpresa &&
        realizada.FieldByName("CodigoINSSComp")->AsLargeInt() == ACodigoINSSComp)
      return;

  if (!CurINSSCompCruzada) CarregarCompCruzada();
  const TDateTime h = DateOf(CarregarDataInicialOuHomologacao(FDataIni, FCodigoPerCalculo));
  const int forma = curINSSComp.FieldByName("icFormaCorrecao")->AsInteger();
  const double indice =
      PegarCorrecaoSelic(ATipoGPS, forma, h, curINSSComp.FieldByName("icCompetCorrecao")->AsDateTime());
  const TCorrecaoCompensacao v = CalcularCorrecaoCompensacao(indice, curINSSComp);
  // This looks in the recorded months, not in the rows of this run, because it decides between
  // insert and update when the run is saved.
  const bool gravado = AcharMesCruzado(*CurINSSCompCruzada, ACodigoEmpresa, ACodigoINSSComp, h);
  const int tabela = BuscarTabelaContabil(3);

  TnClientDataSet& c = *cdsCompCruzada;
  // A second call for the same compensation and month overwrites the first row instead of adding
  // another.
  if (AcharMesCruzado(c, ACodigoEmpresa, ACodigoINSSComp, h))
    c.Edit();
  else
    c.Append();
  c.FieldByName("CodigoEmpresa")->SetAsInteger(ACodigoEmpresa);
  c.FieldByName("CodigoINSSComp")->SetAsLargeInt(ACodigoINSSComp);
  c.FieldByName("CompetComp")->SetAsDateTime(h);
  if (tabela >= 1)
    c.FieldByName("CodigoTabCTB")->SetAsInteger(tabela);
  else
    c.FieldByName("CodigoTabCTB")->Clear();
  c.FieldByName("ValorIndice")->SetAsFloat(indice);
  // Form 3 zeroes this field alone; the accumulated correction and the balances below keep the
  // calculated values.
  c.FieldByName("ValorCorrecao")->SetAsFloat(forma == 3 ? 0 : v.Correcao);
  c.FieldByName("ValorComp")->SetAsFloat(0);
  c.FieldByName("ValorCorrecaoAcumulado")->SetAsFloat(v.CorrecaoAcumulada);
  c.FieldByName("SaldoInicial")->SetAsFloat(v.SaldoInicial);
  c.FieldByName("SaldoInicialCorrig")->SetAsFloat(v.SaldoInicialCorrig);
  c.FieldByName("SaldoFinal")->SetAsFloat(v.SaldoFinal);
  c.FieldByName("SoAtualizar")->SetAsInteger(gravado ? 1 : 0);
  c.Post();
}

// The amounts replace those in the row and are not added to them. The row is looked up under
// FCodigoEmpresa; where GerarCompCruzadaCompet made none, nothing happens.
void TnMoxDPGerarDebitoGPSEmpresa::AtualizarCompCruzada(int, std::int64_t ACodigoINSSComp, TDateTime ACompet,
                                                        double AValorComp, double ASaldoFinal) {
  TnClientDataSet& c = *cdsCompCruzada;
  if (!AcharMesCruzado(c, FCodigoEmpresa, ACodigoINSSComp, ACompet)) return;
  c.Edit();
  c.FieldByName("ValorComp")->SetAsFloat(AValorComp);
  c.FieldByName("SaldoFinal")->SetAsFloat(ASaldoFinal);
  c.Post();
}
