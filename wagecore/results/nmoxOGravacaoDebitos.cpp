// Payroll debits (DEBITOFOLHA), vouchers (VALE, VALEPARCELA) and
// union-contribution slips (GRCS) of a recorded employee, and the key items
// every recording list carries.
#include "wagecore/results/nmoxOGravacaoDebitos.h"

#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoImpostos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Says only that rows exist, not that the cursor is on one; a caller reading the current row must
// also test Eof.
bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// GravarDebitoFolha fills these items by index and copies them in order into the row, so each must
// stand where its column stands in kColunasDebitoFolha. Names may differ, as DataInicialPerAquis
// does from DATAINICIAL at index 8; positions may not.
const std::vector<std::string>& ItensDebitoFolha() {
  static const std::vector<std::string> itens{
      "CHAVEDEBITOFOLHA", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "TIPOMOVIMENTO", "CodigoPerCalculo",
      "DATALCTOCTR", "DATAVENCIMENTO", "DataInicialPerAquis", "DataInicialFerias", "Complementar", "ResilicaoSeq",
      "DATAVALE", "SEQVALE", "DATAADTO", "VALORDEBITO", "OBSERVDEBITO", "SITUACAODEBITO", "CODIGOTABCTBCTR",
      "CHAVEORIGEM", "CHAVEACUM", "CODIGOPROTOCOLO", "CODIGOUSUARIO", "DATAHORADEBITO", "ORIGEMDADO",
      "SeqReciboFerias"};
  return itens;
}

// GravarParcelaVale sets these by index, so a new item belongs at the end unless the indexes there
// are moved too.
const std::vector<std::string>& ItensVale() {
  static const std::vector<std::string> itens{
      "CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAVALE", "SEQ", "DataInicialPerAquis", "DataInicialFerias",
      "CODIGOTIPOVALE", "VALORLIQUIDO", "VALORBRUTO", "COMPETINICIAL", "NUMEROPARCELA", "DOCUMENTO",
      "SeqReciboFerias", "CodigoPerCalculo", "Complementar"};
  return itens;
}

// All seven are assigned for every installment, which is why this list is not cleared before use.
const std::vector<std::string>& ItensValeParcela() {
  static const std::vector<std::string> itens{"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAVALE", "SEQ",
                                              "COMPET", "TIPODESCONTO", "VALORPARCELA"};
  return itens;
}

// The indexes used in GravarGRCS depend on this order: 6 to 8 and 11 vary from slip to slip, the
// others hold for all slips of the employee.
const std::vector<std::string>& ItensGRCS() {
  static const std::vector<std::string> itens{
      "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CodigoPerCalculo", "DataInicialPerAquis", "DataInicialFerias",
      "SeqReciboFerias", "TIPOGRCS", "TOTALREM", "VALORCONTRIB", "CODIGOESTAB", "Complementar", "CODIGOSIND",
      "ResilicaoSeq", "CodigoConvocacao", "CodigoTipoCalc", "SeqReciboIntermitente"};
  return itens;
}

}  // namespace

const char* const kColunasDebitoFolha =
    "CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, TIPOMOVIMENTO, CODIGOPERCALCULO, DATALCTOCTR, "
    "DATAVENCIMENTO, DATAINICIAL, DATAINICIALFERIAS, COMPLEMENTAR, RESILICAOSEQ, DATAVALE, SEQVALE, DATAADTO, "
    "VALORDEBITO, OBSERVDEBITO, SITUACAODEBITO, CODIGOTABCTBCTR, CHAVEORIGEM, CHAVEACUM, CODIGOPROTOCOLO, "
    "CODIGOUSUARIO, DATAHORADEBITO, ORIGEMDADO, SEQRECIBOFERIAS";

// Terminations are posted on the payment date, the listed payroll types on the last day of the
// period, and other types on its first day.
pl::TDateTime PegarDataLctoCtr(const TCalculoContainer& c, pl::TDateTime dataPgto) {
  switch (c.FCodigoTipoCalc) {
    case tncfRescisao: case tncfRescisaoCompl: return dataPgto;
    case tncfNormal: case tncfFolhaApurDifSalRascunhoCalc: case tncfFolhaDissidioColet: case tncfFolhaCompl:
    case tncfFolhaComplAgrup: return c.FDataFinal;
    default: return c.FDataInicial;
  }
}

// Missing configuration, or no row for the company, counts as not generating debits. Locate moves
// the cursor of the container's dataset, and the field read after it depends on that position.
bool EmpresaGeraDebitoFolha(TCalculoContainer& c) {
  if (!Tem(c.FcurCfgEmpresaMox)) return false;
  auto& cfg = *c.FcurCfgEmpresaMox;
  if (!cfg.Locate("CODIGOEMPRESA", c.FCodigoEmpresa)) return false;
  return cfg.FieldByName("GERARDEBITOFOLHACTR")->AsInteger() == 1;
}

// The last installment absorbs the rounding, so the sum is the voucher's value: 100 in 3 gives
// 33.33, 33.33 and 33.34, while 200 in 3 gives 66.67, 66.67 and 66.66. Zero or fewer installments
// give an empty list.
std::vector<double> ParcelasVale(double valor, int parcelas) {
  std::vector<double> r;
  if (parcelas <= 0) return r;
  const double parcela = pl::RoundValor(pl::Dividir(valor, parcelas), 2);
  r.assign(static_cast<std::size_t>(parcelas), parcela);
  r.back() = pl::RoundValor(valor - parcela * (parcelas - 1), 2);
  return r;
}

// Voucher type 99 advances by months and other types by days. Starting on 1 January, index 2 is 1
// March for type 99 and 3 January otherwise; index 0 is the starting date itself.
pl::TDateTime CompetParcelaVale(int codigoTipoVale, pl::TDateTime competInicial, int i) {
  return codigoTipoVale == 99 ? pl::IncMonth(competInicial, i) : pl::IncDay(competInicial, i);
}

// ---- Key items ------------------------------------------------------------------

// ---- Payroll debits -----------------------------------------------------------------

void TmoxOCalculo::GravarDebitoFolha(const TDadoDebitoFolha& debito) {
  TCalculoContainer& c = *FContainer;
  // A termination tied to a collective-agreement union produces no debit, even when the company is
  // configured for them.
  const bool rescisaoDissidio =
      (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) && c.FCodigoSindDissidioEmp > 0;
  // Leaving here, before a key is taken from the generator, means a refused debit consumes no
  // number.
  if (!EmpresaGeraDebitoFolha(c) || rescisaoDissidio || !(debito.DataPgto > 0)) return;

  pl::TParams& p = ListaComItens(FParametros->Lista("FprmDebitoFolhaIns"), ItensDebitoFolha());
  // The parameter list is fetched by name and reused, so a value from an earlier debit would
  // otherwise reach this row in the items not set below.
  for (int i = 0; i < p.Count(); ++i) p[i].Clear();
  const auto set = [&p](int i, const pl::Variant& v) { p[i].SetValue(v); };
  set(0, static_cast<long long>(pl::PegarProximaSequence("GEN_CHAVEDEBITOFOLHA")));
  set(1, c.FCodigoEmpresa);
  // The establishment needs a current row, not just a filled dataset; without one it is recorded
  // as null.
  const bool local = Tem(c.FcurFuncLocal) && !c.FcurFuncLocal->Eof();
  set(2, local ? c.FcurFuncLocal->FieldByName("CodigoEstab")->AsVariant() : pl::Variant::Null());
  set(3, c.FCodigoFuncContr);
  set(4, static_cast<int>(debito.TipoMovimento));
  set(6, Data(PegarDataLctoCtr(c, debito.DataPgto)));
  set(7, Data(debito.DataPgto));
  // The order matters: the key items are filled first, and the next line then blanks items 11 to
  // 14 (ResilicaoSeq, DATAVALE, SEQVALE and DATAADTO), so these are null in a debit whatever the
  // key filling left there.
  PreencherParametrosChave(p);
  for (int i = 11; i <= 14; ++i) p[i].Clear();
  set(15, debito.Total);
  set(16, debito.ObservDebito);
  set(17, 1);
  set(19, "MOX-FOLHA");
  pl::TnDMConexao* con = pl::nDMConexao();
  set(22, con != nullptr ? con->CodigoUsuario() : 0);
  set(23, pl::Variant::FromDate(pl::Now()));
  set(24, 1);

  // The command is created at the first debit and kept for later ones, with the connection type
  // known at that moment; FireBird is assumed when there is no connection.
  if (!FBlockInsertDebitoFolha)
    FBlockInsertDebitoFolha = std::make_unique<pl::TCommandInsert>(
        "DEBITOFOLHA", kColunasDebitoFolha, con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
  std::vector<pl::Variant> linha;
  for (int i = 0; i < p.Count(); ++i) linha.push_back(p[i].Value());
  // The kept command is emptied before the new row goes in, so each flush inserts this debit
  // alone.
  FBlockInsertDebitoFolha->LimparValues();
  FBlockInsertDebitoFolha->AddValues(linha);
  GravarBlocoCommandInsert(*FBlockInsertDebitoFolha);
}

void TmoxOCalculo::GravarDebitoFolhaParcelamento(const TDadoDebitoFolha& debito) {
  // Each entry becomes a full debit with its own key, differing from the original in date and
  // value only. The conditions of GravarDebitoFolha apply to each one, so an entry without a
  // positive date is skipped; an empty dictionary records nothing.
  for (const auto& [data, valor] : FDicValorParcelamento) {
    TDadoDebitoFolha parcela = debito;
    parcela.DataPgto = data;
    parcela.Total = valor;
    GravarDebitoFolha(parcela);
  }
}

// ---- Vouchers --------------------------------------------------------------------------

void TmoxOCalculo::GravarParcelaVale(int codigoTipoVale, int numeroParcelas, pl::TDateTime competInicial,
                                     pl::TDateTime dataVale, double valorVale, const std::string& documento) {
  TCalculoContainer& c = *FContainer;
  pl::TParams& v = ListaComItens(FParametros->Lista("FprmValeIns"), ItensVale());
  // Clears what the previous voucher left, and so must come before the key items and values are
  // set.
  for (int i = 0; i < v.Count(); ++i) v[i].Clear();
  v[0].SetValue(c.FCodigoEmpresa);
  v[1].SetValue(c.FCodigoFuncContr);
  v[2].SetValue(Data(dataVale));
  v[3].SetValue(PegarValeSeq());
  PreencherParametrosChave(v);
  v[6].SetValue(codigoTipoVale);
  // Net and gross receive the same amount.
  v[7].SetValue(valorVale);
  v[8].SetValue(valorVale);
  v[9].SetValue(Data(competInicial));
  v[10].SetValue(numeroParcelas);
  v[11].SetValue(documento);
  // A voucher of the same key is replaced.
  pl::ExecutarSQLDireto("ValeDel", v);
  // Insert and delete run on the same list, so both act on the key set above. The delete has to
  // come first, or it would meet the row just inserted.
  pl::ExecutarSQLDireto("ValeIns1", v);

  pl::TParams& p = ListaComItens(FParametros->Lista("FprmValeParcelaIns"), ItensValeParcela());
  p[0].SetValue(c.FCodigoEmpresa);
  p[1].SetValue(c.FCodigoFuncContr);
  p[2].SetValue(Data(dataVale));
  // The sequence is read back from the voucher's list instead of being asked for again, which
  // keeps the installments under the same number as their voucher.
  p[3].SetValue(v[3].Value());
  p[5].SetValue(1);
  const std::vector<double> parcelas = ParcelasVale(valorVale, numeroParcelas);
  // With no installments the loop does nothing, and the voucher above stands without VALEPARCELA
  // rows.
  for (int i = 0; i < static_cast<int>(parcelas.size()); ++i) {
    p[4].SetValue(Data(CompetParcelaVale(codigoTipoVale, competInicial, i)));
    p[6].SetValue(parcelas[static_cast<std::size_t>(i)]);
    pl::ExecutarSQLDireto("ValeParcelaIns", p);
  }
}


// ---- Union-contribution slips ----------------------------------------------------------

void TmoxOCalculo::GravarGRCS(const TDadoGRCS& a, const TDadoGRCS& b, const TDadoGRCS& cc, const TDadoGRCS& d,
                              const TDadoGRCS& e) {
  TCalculoContainer& c = *FContainer;
  pl::TParams& p = ListaComItens(FParametros->Lista("FprmGRCSIns"), ItensGRCS());
  p[0].SetValue(c.FCodigoEmpresa);
  p[1].SetValue(c.FCodigoFuncContr);
  PreencherParametrosChave(p);
  p[9].SetValue(FCodigoEstab);
  // The key items and establishment are set once and shared; each slip overwrites its own four
  // items before its insert, so nothing carries over from the slip before.
  for (const TDadoGRCS* r : {&a, &b, &cc, &d, &e}) {
    // A slip without a positive contribution is skipped, even if it has a remuneration total, so
    // one employee gets between zero and five rows.
    if (!(r->ValorContrib > 0)) continue;
    p[6].SetValue(r->TipoGRCS);
    p[7].SetValue(pl::RoundValor(r->TotalRem, 2));
    p[8].SetValue(pl::RoundValor(r->ValorContrib, 2));
    p[11].SetValue(static_cast<int>(r->CodigoSind));
    pl::ExecutarSQLDireto("GRCSIns", p);
  }
}
