/*
 * Writes the main row of the provision in days and clears a contract's month of rows that a run
 * did not write. One table of columns drives the writing: its order gives the positional values of
 * both the delete and the insert, and that order is checked against the statements before the
 * first write. Each write notes its key, through the thread's current note, in a set of written
 * rows. RemoverNaoGravadas later compares the stored rows with that set and deletes the rest;
 * RetirarDoMes calls it with empty sets to clear the whole month.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"

#include <iterator>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravacaoProvisaoFeriasEmDias.h"

namespace {

using D = TnMoxDadosProvisaoFeriasEmDias;

// Pairs a column name with the function that reads its value. The name is used only to check the
// order of the statement's parameters; the value itself is bound by position, so an entry's place
// in the table matters as much as its name.
struct TColuna {
  const char* nome;
  pl::Variant (*valor)(const D&);
};

// Every column of the table, in the order of the insert.
const TColuna kColunas[] = {
    {"CODIGOEMPRESA", [](const D& d) { return pl::Variant(d.CodigoEmpresa()); }},
    {"CODIGOESTAB", [](const D& d) { return pl::Variant(d.CodigoEstab()); }},
    {"CODIGOFUNCCONTR", [](const D& d) { return pl::Variant(d.CodigoFuncContr()); }},
    {"DATAINICIAL", [](const D& d) { return pl::Variant::FromDate(d.DataInicial()); }},
    {"COMPET", [](const D& d) { return pl::Variant::FromDate(d.Compet()); }},
    {"STATUS", [](const D& d) { return pl::Variant(d.Status()); }},
    {"AVOS", [](const D& d) { return pl::Variant(d.Avos()); }},
    {"DIASFALTASACUMULADAS", [](const D& d) { return pl::Variant(d.DiasFaltasAcumuladas()); }},
    {"DIASAFASTAMENTO", [](const D& d) { return pl::Variant(d.DiasAfastamento()); }},
    {"DIASLICENCAREMUNERADA", [](const D& d) { return pl::Variant(d.DiasLicencaRemunerada()); }},
    {"DIASAFASTAMENTOACRESPERIODO", [](const D& d) { return pl::Variant(d.DiasAfastamentoAcresPeriodo()); }},
    {"DIASADQUIRIDOSCOMPET", [](const D& d) { return pl::Variant(d.DiasAdquiridosCompet()); }},
    {"DIASDIREITOCOMPET", [](const D& d) { return pl::Variant(d.DiasDireitoCompet()); }},
    {"DIASPAGOSCOMPETANTERIORES", [](const D& d) { return pl::Variant(d.DiasPagosCompetAnteriores()); }},
    {"DIASABONOCOMPETANTERIORES", [](const D& d) { return pl::Variant(d.DiasAbonoCompetAnteriores()); }},
    {"DIASPAGOSCOMPET", [](const D& d) { return pl::Variant(d.DiasPagosCompet()); }},
    {"DIASABONOPAGOSCOMPET", [](const D& d) { return pl::Variant(d.DiasAbonoPagosCompet()); }},
    {"DIASSALDOCOMPET", [](const D& d) { return pl::Variant(d.DiasSaldoCompet()); }},
    {"PROVISAOREMUNERACAO", [](const D& d) { return pl::Variant(d.ProvisaoRemuneracao()); }},
    {"SALARIOBASE", [](const D& d) { return pl::Variant(d.SalBase()); }},
    {"ADICIONAL", [](const D& d) { return pl::Variant(d.Adicional()); }},
    {"MEDIAHORAEXTRA", [](const D& d) { return pl::Variant(d.MediaHoraExtra()); }},
    {"MEDIAVALORVARIAVEL", [](const D& d) { return pl::Variant(d.MediaValorVar()); }},
    {"PROVISAOREMUNERACAOBASETERCO", [](const D& d) { return pl::Variant(d.ProvisaoRemuneracaoBaseTerco()); }},
    {"PERCENTUALEMPRESA", [](const D& d) { return pl::Variant(d.PercentualEmpresa()); }},
    {"PERCENTUALENTIDADEFINAN", [](const D& d) { return pl::Variant(d.PercentualEntidadeFinan()); }},
    {"PERCENTUALRATEFAP", [](const D& d) { return pl::Variant(d.PercentualRateFap()); }},
    {"PERCENTUALAPOSENTADORIAESP", [](const D& d) { return pl::Variant(d.PercentualAposentadoriaEspecial()); }},
    {"PERCENTUALTERCEIROS", [](const D& d) { return pl::Variant(d.PercentualTerceiros()); }},
    {"BASEINSSEMPRESA", [](const D& d) { return pl::Variant(d.BaseInssEmpresa()); }},
    {"BASEINSSENTIDADEFINANCEIRA", [](const D& d) { return pl::Variant(d.BaseInssEntidadeFinanceira()); }},
    {"BASEINSSRATEFAP", [](const D& d) { return pl::Variant(d.BaseInssRateFap()); }},
    {"BASEINSSAPOSENTADORIAESPECIAL", [](const D& d) { return pl::Variant(d.BaseInssAposentadoriaEspecial()); }},
    {"BASEINSSTERCEIROS", [](const D& d) { return pl::Variant(d.BaseInssTerceiros()); }},
    {"BASETERCOINSSEMPRESA", [](const D& d) { return pl::Variant(d.BaseTercoInssEmpresa()); }},
    {"BASETERCOINSSENTFINAN", [](const D& d) { return pl::Variant(d.BaseTercoInssEntFinan()); }},
    {"BASETERCOINSSRATEFAP", [](const D& d) { return pl::Variant(d.BaseTercoInssRateFap()); }},
    {"BASETERCOAPOSENTADORIAESPECIAL", [](const D& d) { return pl::Variant(d.BaseTercoInssAposentadoriaEspecial()); }},
    {"BASETERCOINSSTERCEIROS", [](const D& d) { return pl::Variant(d.BaseTercoInssTerceiros()); }},
    {"BASEINSSEMPRESADEDPROC", [](const D& d) { return pl::Variant(d.BaseInssEmpresaDedProc()); }},
    {"BASEINSSENTIDADEFINANDEDPROC", [](const D& d) { return pl::Variant(d.BaseInssEntidadeFinanDedProc()); }},
    {"BASEINSSRATEFAPDEDPROC", [](const D& d) { return pl::Variant(d.BaseInssRateFapDedProc()); }},
    {"BASEINSSAPOSENTAESPDEDPROC", [](const D& d) { return pl::Variant(d.BaseInssAposentaEspDedProc()); }},
    {"BASEINSSTERCEIROSDEDPROC", [](const D& d) { return pl::Variant(d.BaseInssTerceirosDedProc()); }},
    {"BASETERCOINSSEMPRESADEDPROC", [](const D& d) { return pl::Variant(d.BaseTercoInssEmpresaDedProc()); }},
    {"BASETERCOINSSENTFINANDEDPROC", [](const D& d) { return pl::Variant(d.BaseTercoInssEntFinanDedProc()); }},
    {"BASETERCOINSSRATEFAPDEDPROC", [](const D& d) { return pl::Variant(d.BaseTercoInssRateFapDedProc()); }},
    {"BASETERCOINSSAPOSAESPDEDPROC", [](const D& d) { return pl::Variant(d.BaseTercoInssAposaEspDedProc()); }},
    {"BASETERCOINSSTERCEIROSDEDPROC", [](const D& d) { return pl::Variant(d.BaseTercoInssTerceirosDedProc()); }},
    {"BASEFGTS", [](const D& d) { return pl::Variant(d.BaseFGTS()); }},
    {"BASETERCOFGTS", [](const D& d) { return pl::Variant(d.BaseTercoFGTS()); }},
    {"BASEPIS", [](const D& d) { return pl::Variant(d.BasePIS()); }},
    {"BASETERCOPIS", [](const D& d) { return pl::Variant(d.BaseTercoPIS()); }},
    {"SALDOANTERIORREMUNERACAO", [](const D& d) { return pl::Variant(d.SaldoAnteriorRemuneracao()); }},
    {"SALDOANTERIORTERCOFERIAS", [](const D& d) { return pl::Variant(d.SaldoAnteriorTercoFerias()); }},
    {"SALDOANTERIORINSS", [](const D& d) { return pl::Variant(d.SaldoAnteriorInss()); }},
    {"SALDOANTERIORFGTS", [](const D& d) { return pl::Variant(d.SaldoAnteriorFgts()); }},
    {"SALDOANTERIORPIS", [](const D& d) { return pl::Variant(d.SaldoAnteriorPis()); }},
    {"PROVISAOMESREMUNERACAO", [](const D& d) { return pl::Variant(d.ProvisaoMesRemuneracao()); }},
    {"PROVISAOMESTERCOFERIAS", [](const D& d) { return pl::Variant(d.ProvisaoMesTercoFerias()); }},
    {"PROVISAOMESINSS", [](const D& d) { return pl::Variant(d.ProvisaoMesINSS()); }},
    {"PROVISAOMESFGTS", [](const D& d) { return pl::Variant(d.ProvisaoMesFGTS()); }},
    {"PROVISAOMESPIS", [](const D& d) { return pl::Variant(d.ProvisaoMesPIS()); }},
    {"PAGOREMUNERACAO", [](const D& d) { return pl::Variant(d.PagoRemuneracao()); }},
    {"PAGOTERCOFERIAS", [](const D& d) { return pl::Variant(d.PagoTercoFerias()); }},
    {"PAGOINSS", [](const D& d) { return pl::Variant(d.PagoINSS()); }},
    {"PAGOFGTS", [](const D& d) { return pl::Variant(d.PagoFGTS()); }},
    {"PAGOPIS", [](const D& d) { return pl::Variant(d.PagoPIS()); }},
    {"AJUSTEREMUNERACAO", [](const D& d) { return pl::Variant(d.AjusteRemuneracao()); }},
    {"AJUSTETERCOFERIAS", [](const D& d) { return pl::Variant(d.AjusteTercoFerias()); }},
    {"AJUSTEINSS", [](const D& d) { return pl::Variant(d.AjusteINSS()); }},
    {"AJUSTEFGTS", [](const D& d) { return pl::Variant(d.AjusteFGTS()); }},
    {"AJUSTEPIS", [](const D& d) { return pl::Variant(d.AjustePIS()); }},
    {"DIFERENCAPAGAMENTOREMUNERACAO", [](const D& d) { return pl::Variant(d.DiferencaPagamentoRemuneracao()); }},
    {"DIFERENCAPAGAMENTOTERCOFERIAS", [](const D& d) { return pl::Variant(d.DiferencaPagamentoTercoFerias()); }},
    {"DIFERENCAPAGAMENTOINSS", [](const D& d) { return pl::Variant(d.DiferencaPagamentoINSS()); }},
    {"DIFERENCAPAGAMENTOFGTS", [](const D& d) { return pl::Variant(d.DiferencaPagamentoFGTS()); }},
    {"DIFERENCAPAGAMENTOPIS", [](const D& d) { return pl::Variant(d.DiferencaPagamentoPIS()); }},
    {"TRANSFERENCIAFILIALREMUNERACAO", [](const D& d) { return pl::Variant(d.TransferenciaFilialRemuneracao()); }},
    {"TRANSFERENCIAFILIALTERCOFERIAS", [](const D& d) { return pl::Variant(d.TransferenciaFilialTercoFerias()); }},
    {"TRANSFERENCIAFILIALINSS", [](const D& d) { return pl::Variant(d.TransferenciaFilialInss()); }},
    {"TRANSFERENCIAFILIALFGTS", [](const D& d) { return pl::Variant(d.TransferenciaFilialFgts()); }},
    {"TRANSFERENCIAFILIALPIS", [](const D& d) { return pl::Variant(d.TransferenciaFilialPis()); }},
    {"SALDOFINALREMUNERACAO", [](const D& d) { return pl::Variant(d.SaldoFinalRemuneracao()); }},
    {"SALDOFINALTERCOFERIAS", [](const D& d) { return pl::Variant(d.SaldoFinalTercoFerias()); }},
    {"SALDOFINALINSS", [](const D& d) { return pl::Variant(d.SaldoFinalInss()); }},
    {"SALDOFINALFGTS", [](const D& d) { return pl::Variant(d.SaldoFinalFgts()); }},
    {"SALDOFINALPIS", [](const D& d) { return pl::Variant(d.SaldoFinalPis()); }},
    {"DATAHORALCTO", [](const D& d) { return pl::Variant::FromDate(d.DataHoraLancamento()); }},
    {"CODIGOUSUARIO", [](const D& d) { return pl::Variant(static_cast<int>(d.CodigoUsuario())); }},
    {"ORIGEMDADO", [](const D& d) { return pl::Variant(static_cast<int>(d.OrigemDado())); }},
};

// The five key values, the parameters of the delete.
constexpr int kColunasChave = 5;

// Raises unless the parameters of `sql` are the first `quantidade` columns,
// in order (the values go by position, as the platform binds them).
void ConferirOrdem(const std::string& sql, int quantidade) {
  // Takes the parameter names as the platform parses them out of the text, which is the order in
  // which positional values will meet them.
  const std::vector<std::string> nomes = pl::ProcessarSQL(sql, pl::TTipoCon::FireBird, false).nomes;
  // The count is compared first because the loop below indexes nomes up to quantidade; a shorter
  // list ends the check here instead of being read past its end.
  bool igual = nomes.size() == static_cast<std::size_t>(quantidade);
  // The comparison is exact, letter case included, and stops at the first difference. Two swapped
  // names are enough to fail, as their values would otherwise land in each other's columns.
  for (int k = 0; igual && k < quantidade; ++k) igual = nomes[k] == kColunas[k].nome;
  if (!igual)
    throw pl::Exception("Provisão de férias em dias: os parâmetros do comando não seguem a ordem das colunas: " + sql);
}

// The first `quantidade` values in column order: the placeholders of both
// statements follow that order, so the values go by position (a list of
// parameters by name costs a search per column on every row).
pl::Variant Valores(const D& d, int quantidade) {
  std::vector<pl::Variant> v;
  v.reserve(static_cast<std::size_t>(quantidade));
  // With quantidade 5 this yields company, establishment, contract, period start and month, the
  // key of the delete. The count must not exceed the size of kColunas, since the index is not
  // checked here.
  for (int i = 0; i < quantidade; ++i) v.push_back(kColunas[i].valor(d));
  return pl::Variant(std::move(v));
}

}  // namespace

// No column value is read here; the getters run when GravarDados builds its lists, once for the
// key of the delete and again for the full insert.
TnMoxGravarDadosProvisaoFeriasEmDiasUtil::TnMoxGravarDadosProvisaoFeriasEmDiasUtil(
    const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao)
    : FDadosProvisao(dadosProvisao) {}

// Its parameters must follow the first five entries of kColunas. RemoverNaoGravadas binds the same
// text with a key it builds by hand, so a change of order has to be made there too.
std::string TnMoxGravarDadosProvisaoFeriasEmDiasUtil::GetSQLDeleteProvisaoFeriasEmDias() {
  return pl::PegarSQL("ProvisaoFeriasEmDiasDel");
}

// Needs one parameter per entry of kColunas, in the same order; a new column therefore goes into
// the statement and the table at the same position.
std::string TnMoxGravarDadosProvisaoFeriasEmDiasUtil::GetSQLInclusaoProvisaoFeriasEmDias() {
  return pl::PegarSQL("ProvisaoFeriasEmDiasIns");
}

void TnMoxGravarDadosProvisaoFeriasEmDiasUtil::GravarDados() {
  // Checked once per process (again after a failure).
  static const bool conferido = [] {
    // Runs before any transaction is opened or row deleted, so a mismatch leaves the data as it
    // was. If a check throws, the static stays uninitialised and the next call checks again; once
    // it has passed, later rows skip the parsing. The language makes concurrent first calls wait
    // for one another.
    ConferirOrdem(GetSQLDeleteProvisaoFeriasEmDias(), kColunasChave);
    ConferirOrdem(GetSQLInclusaoProvisaoFeriasEmDias(), static_cast<int>(std::size(kColunas)));
    return true;
  }();
  (void)conferido;
  GravarProvisaoFeriasEmDias([this] {
    // Deleting first makes a repeated write replace the row. Both value lists come from the same
    // object, so the key deleted is the key inserted.
    pl::ExecutarSQLDireto(GetSQLDeleteProvisaoFeriasEmDias(), Valores(FDadosProvisao, kColunasChave));
    pl::ExecutarSQLDireto(GetSQLInclusaoProvisaoFeriasEmDias(),
                          Valores(FDadosProvisao, static_cast<int>(std::size(kColunas))));
    const D& d = FDadosProvisao;
    // Reached only when both statements succeeded, so a failed write is never noted as stored.
    // Nothing is noted when no note is active on this thread or when it belongs to another
    // company, contract or month.
    provisao_ferias_em_dias::AnotarLinha(d.CodigoEmpresa(), d.CodigoEstab(), d.CodigoFuncContr(), d.DataInicial(),
                                         d.Compet());
  });
}

// Whatever is missing from gravadas is deleted, so it must be called after all the month's writes
// were noted; called halfway, it would also take rows still valid but not yet rewritten. Empty
// sets clear the month. The result tells whether any row was marked for removal.
bool TnMoxGravarDadosProvisaoFeriasEmDiasUtil::RemoverNaoGravadas(const TLinhasGravadasProvisaoFeriasEmDias& gravadas) {
  using provisao_ferias_em_dias::Dia;
  const pl::Variant compet = pl::Variant::FromDate(gravadas.Compet);
  // Company, contract and month, the positional parameters of both queries below; the
  // establishment is left out, so it is read from each row.
  const pl::Variant mes = pl::VarArrayOf({gravadas.Empresa, gravadas.Contrato, compet});
  bool tirou = false;
  // Both removals share one transaction: if the second fails, the first does not remain committed
  // on its own.
  GravarProvisaoFeriasEmDias([&] {
    // The apportioned rows first: those of a row taken away go with it.
    std::vector<pl::Variant> rateio;
    {
      // The keys are collected first and deleted after this block, so the dataset handle is gone
      // before the deletes start.
      auto ds = pl::ExecutarSQL("ProvisaoFeriasEmDiasRateio01", mes);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const int estab = ds->Fields(0)->AsInteger();
        const pl::TDateTime inicio = ds->Fields(1)->AsDateTime();
        const int seq = ds->Fields(2)->AsInteger();
        // The set holds whole days, so the stored start is cut down by Dia before the lookup:
        // 45292.75 matches a noted 45292. The key for the delete keeps the start exactly as read,
        // time of day included, so that it names this very row.
        if (gravadas.Rateio.count({estab, Dia(inicio), seq}) == 0)
          rateio.push_back(pl::VarArrayOf(
              {gravadas.Empresa, estab, gravadas.Contrato, pl::Variant::FromDate(inicio), compet, seq}));
      }
    }
    // Six values by position: company, establishment, contract, period start, month and sequence.
    // This is the delete that the writer of apportioned rows binds by name.
    for (const pl::Variant& chave : rateio) pl::ExecutarSQLDireto("ProvisaoFeriasEmDiasRateioDel", chave);
    std::vector<pl::Variant> linhas;
    {
      auto ds = pl::ExecutarSQL("ProvisaoFeriasEmDias01", mes);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const int estab = ds->Fields(0)->AsInteger();
        const pl::TDateTime inicio = ds->Fields(1)->AsDateTime();
        // Example: the run noted establishment 1 with start 45292, and the table also holds
        // establishment 1 with start 45301. The first is found and stays; the second gives a count
        // of 0 and is listed for removal.
        if (gravadas.Linhas.count({estab, Dia(inicio)}) == 0)
          linhas.push_back(
              pl::VarArrayOf({gravadas.Empresa, estab, gravadas.Contrato, pl::Variant::FromDate(inicio), compet}));
      }
    }
    // The key lists the same five values, in the same order, as the start of kColunas.
    for (const pl::Variant& chave : linhas) pl::ExecutarSQLDireto(GetSQLDeleteProvisaoFeriasEmDias(), chave);
    // Set last, so it becomes true only after the deletes ran without an error.
    tirou = !rateio.empty() || !linhas.empty();
  });
  // When the transaction was opened here, it is already committed at this point; inside a run, the
  // removal still depends on the run's own commit.
  return tirou;
}

// Takes the contract's whole provision for the month out of the table and tells the user why. The
// text of motivo is placed before a full stop, so it should come without one. Without a connection
// nothing happens.
void TnMoxGravarDadosProvisaoFeriasEmDiasUtil::RetirarDoMes(const TCalculoContainer& c, const std::string& motivo) {
  // A simulation keeps what is stored.
  if (pl::nDMConexao() == nullptr || c.FSimulado != tsNenhum) return;
  // Both sets stay empty, so no stored row is found in them and each one read for this contract
  // and month is removed.
  TLinhasGravadasProvisaoFeriasEmDias nenhuma;
  nenhuma.Empresa = c.FCodigoEmpresa;
  nenhuma.Contrato = c.FCodigoFuncContr;
  nenhuma.Compet = c.FCompet;
  // The removal stands first in the condition because it must run even when there is no one to
  // notify; swapping the operands would skip it whenever FGerenteAviso is null. A month that had
  // no rows gives no message.
  if (RemoverNaoGravadas(nenhuma) && c.FGerenteAviso != nullptr)
    c.FGerenteAviso->AddInformacao("A provisão de férias em dias de " + pl::FormatDateTime("mm/yyyy", c.FCompet) +
                                       " foi retirada: " + motivo + ".",
                                   c.FCodigoEmpresa, c.FCodigoFuncContr);
}
