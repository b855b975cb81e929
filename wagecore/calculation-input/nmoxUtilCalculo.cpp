/*
 * Decides which companies of a calculation request go ahead, and answers the related yes/no
 * questions about changing or deleting payroll records. The main path parses the selection text
 * into ranges, turns them into company codes, splits these by eSocial period and payroll
 * permission, and then either raises a refusal or returns the accepted codes as a selection text.
 * Side results of that path (closing warnings, closed companies, discarded parts) stay in mutable
 * members of the one shared object, so a caller must read them before the next request replaces
 * them.
 */
#include "wagecore/calculation-input/nmoxUtilCalculo.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/payroll-records/FuncoesFolha.h"

namespace {

// Null while no shared object exists; GetInstance fills it, and both ReleaseInstance and the
// destructor set it back to null.
TnmoxUtilCalculo* gUtilCalculo = nullptr;

// Widest closed range of codes taken code by code; wider or open ranges take
// the companies registered in the range.
constexpr std::int64_t kMaiorFaixaExpandida = 10000;

// Reads one end of a range. An empty end takes seVazio, so a range can be open on either side;
// text that is not a whole number raises an exception and stops the whole request, not just its
// own part.
std::int64_t Limite(const std::string& texto, std::int64_t seVazio) {
  if (texto.empty()) return seVazio;
  std::int64_t v = 0;
  if (!pl::TryStrToInt64(texto, v)) throw pl::Exception("Seleção de empresas inválida: " + texto);
  return v;
}

// Both ends are included, so a single code is passed as inicio equal to fim and comes back only if
// its row exists. The table name is joined into the SQL because a parameter cannot stand for an
// identifier; pass only fixed names here, never user text.
std::vector<int> CodigosDaTabela(const char* tabela, std::int64_t inicio, std::int64_t fim) {
  std::vector<int> r;
  auto ds = pl::ExecutarSQL(std::string("SELECT CODIGOEMPRESA FROM ") + tabela +
                                " WHERE CODIGOEMPRESA BETWEEN :PINICIO AND :PFIM AND CODIGOEMPRESA > 0 ORDER BY 1",
                            pl::VarArrayOf({pl::Variant(static_cast<long long>(inicio)),
                                            pl::Variant(static_cast<long long>(fim))}));
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
  return r;
}

// Gives "3, 7" for the codes 3 and 7, and an empty text for an empty list.
std::string JuntarVirgula(const std::vector<int>& codigos) {
  std::string r;
  for (int c : codigos) r += (r.empty() ? "" : ", ") + std::to_string(c);
  return r;
}

}  // namespace

TnmoxUtilCalculo::TnmoxUtilCalculo() { pl::RegistrarUtilitarios(this, &gUtilCalculo); }

TnmoxUtilCalculo::~TnmoxUtilCalculo() {
  pl::DesRegistrarUtilitarios(this);
  // The constructor is public, so another instance may be the one destroyed; the shared pointer is
  // cleared only when it points to this object.
  if (gUtilCalculo == this) gUtilCalculo = nullptr;
}

TnmoxUtilCalculo* TnmoxUtilCalculo::GetInstance() {
  if (gUtilCalculo == nullptr) gUtilCalculo = new TnmoxUtilCalculo();
  return gUtilCalculo;
}

// Pointers obtained earlier from GetInstance are invalid after this call. Calling it with no
// object alive does nothing, as deleting null has no effect.
void TnmoxUtilCalculo::ReleaseInstance() {
  delete gUtilCalculo;
  gUtilCalculo = nullptr;
}

bool TnmoxUtilCalculo::EhEmpresaCadastrada(int codigoEmpresa) const {
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
      "CFGEMPRESAMOX", "CODIGOEMPRESA", " CODIGOEMPRESA = " + pl::ValorParaSQL(pl::Variant(codigoEmpresa)));
  // A missing row falls back to 0, and since codes are positive, 0 reads as not registered.
  return pl::VarToIntDef(v, 0) > 0;
}

bool TnmoxUtilCalculo::PodeExcluirRegistro(pl::TDateTime dataCompet) const {
  if (pl::ModoTeste()) return true;
  const std::string pergunta =
      "ATENÇÃO \r\nA exclusão desse cadastro implicará em diferenças no cálculo de folha de pagamento para o período " +
      pl::FormatDateTime("mm/yyyy", dataCompet) + ".\r\n" +
      "Será necessário calcular as folhas de pagamento de competências posteriores ao cadastro excluído.\r\n" +
      "Efetue a conferência dos valores e reapure os impostos e declarações acessórias!\r\n" + "Confirma a exclusão?";
  // The dialog answers with the position of the pressed button, so 0 is "Sim" and any other result
  // refuses. The order of the button list therefore matters here and in the second question.
  if (pl::nMessageDlg(pergunta, pl::mtConfirmation, {"Sim", "Não"}) != 0) return false;
  return pl::nMessageDlg("ATENÇÃO \r\nEstá realmente certo de que deseja efetuar está ação?", pl::mtConfirmation,
                         {"Sim", "Não"}) == 0;
}

// The payroll rules are asked first, with tipoCalc; the eSocial period is looked at only if they
// allow the change, and there tipoCalc2 picks the annual (21) or monthly apuration.
ResulPodeInserirAlterarExcluir TnmoxUtilCalculo::PodeInserirAlterarExcluirEsteReg(
    int codigoEmpresa, int codigoPerCalculo, int tipoCalc, pl::TDateTime compet, pl::TDateTime dataPgto,
    int tipoCalc2, int tipoDctoCompl, long long opcao) const {
  ResulPodeInserirAlterarExcluir r;
  r.Mensal = PodeInserirAlterarExcluirCalcular(codigoEmpresa, codigoPerCalculo, tipoCalc, tipoDctoCompl, compet,
                                               dataPgto, static_cast<int>(static_cast<std::uint32_t>(opcao)));
  // eSocial keeps its initial false when the payroll rules refuse or the company is outside the
  // eSocial environment tested here, so a false eSocial does not by itself mean a closed period.
  if (r.Mensal && EmpresasEstaNoAmbienteDoeSocial(codigoEmpresa, compet, 1, 3)) {
    // With tipoDctoCompl 3 the period checked is the month of payment, not the competence.
    const pl::TDateTime data = tipoDctoCompl == 3 ? pl::StartOfTheMonth(dataPgto) : compet;
    r.eSocial = pl::PeriodoApuracaoeSocialEstaAberto(codigoEmpresa, data, tipoCalc2 == 21 ? 2 : 1, true);
  }
  r.Ambas = r.Mensal && r.eSocial;
  return r;
}

std::string TnmoxUtilCalculo::BuscarValidarEmpresaParaCalculo(std::string_view empresas, int codigoPerCalculo,
                                                              pl::TDateTime compet, pl::TDateTime dataPgto,
                                                              pl::TDateTime dataHomolog, int tipoCalc,
                                                              int tipoDctoCompl, int simulado, bool silencioso,
                                                              int tipoRescisao) const {
  // 1. Apuration indicator: annual for the 13th salary.
  const int indApuracao = tipoCalc == 21 ? 2 : 1;
  // 2. Date of the eSocial check.
  pl::TDateTime dataVerificacao = compet;
  // The first match wins: tipoCalc 61 with tipoDctoCompl 3 and tipoRescisao 4 uses dataHomolog,
  // not dataPgto. With any other tipoDctoCompl the same calculation uses dataPgto. Everything else
  // keeps the competence.
  if (tipoCalc == 9 || ((tipoCalc == 5 || tipoCalc == 6 || tipoCalc == 7 || tipoCalc == 61) && tipoDctoCompl == 3))
    dataVerificacao = dataHomolog;
  else if (tipoCalc == 61 && tipoRescisao == 4)
    dataVerificacao = dataPgto;
  const pl::TDateTime inicioCompet = pl::StartOfTheMonth(compet);

  // When true, neither the payroll configuration, the eSocial period nor the recalculation rule is
  // consulted, so fechados, recalcular and fechamentosGravados stay empty and steps 5 to 8 can
  // raise only the refusal for an empty selection.
  const bool semVerificar = pl::ModoTeste() || (simulado >= 1 && simulado <= 5) || (simulado == 0 && silencioso) ||
                            tipoCalc == 6;

  // 3. Every code of every range, in order.
  std::vector<std::int64_t> aceitos;
  // On the checked path every configured code goes either to fechados or to aceitos, never to
  // both; recalcular is a subset of aceitos.
  std::vector<int> fechados;
  std::vector<int> recalcular;
  std::vector<std::pair<int, std::int64_t>> fechamentosGravados;  // company, S-1299 transaction
  // Cleared before the text is parsed, so a request that fails on a bad text does not leave the
  // lists of the previous one behind.
  avisosFechamento_.clear();
  descartadas_.clear();
  // Empresas starts empty and is filled only in step 6. When the closed-period refusal is raised,
  // the codes are in the exception and not in Fechadas().
  fechadas_ = {{}, pl::StartOfTheMonth(dataVerificacao), indApuracao};
  const std::vector<pl::TItemInclusao> itens = pl::StrToInclusionExV(empresas, pl::tiNumeric);
  // A typed text without a code would read as "every company" further on.
  if (itens.empty() && !pl::Trim(empresas).empty())
    throw pl::EnParam(std::string_view("Empresas"),
                      "Empresas: nenhum código em \"" + pl::Trim(empresas) + "\"");
  for (const pl::TItemInclusao& item : itens) {
    const std::string parte = item.faixa ? item.inicio + ".." + item.fim : item.inicio;
    // A missing start counts as 1 and a missing end as INT_MAX: a range with only the start 5
    // covers 5 to INT_MAX. A single code becomes a range of one.
    const std::int64_t inicio = Limite(item.inicio, 1);
    const std::int64_t fim = item.faixa ? Limite(item.fim, INT_MAX) : inicio;
    // Catches reversed ranges and those wholly below 1: "9..1" gives inicio 9 and fim 1, and a
    // lone "0" gives fim 0. They are noted and the other parts go on.
    if (fim < inicio || fim < 1) {
      descartadas_.push_back(parte);
      continue;
    }
    std::vector<int> codigos;
    if (semVerificar) {
      // The difference is one less than the number of codes, so 1..10000 (9999) is still expanded
      // while 1..10001 (10000) is read from the table. Expanded codes are not checked for
      // existence.
      if (fim - inicio < kMaiorFaixaExpandida) {
        for (std::int64_t c = std::max<std::int64_t>(inicio, 1); c <= fim; ++c)
          codigos.push_back(static_cast<int>(c));
      } else {
        codigos = CodigosDaTabela("EMPRESA", inicio, fim);
      }
      if (codigos.empty()) descartadas_.push_back(parte);
      aceitos.insert(aceitos.end(), codigos.begin(), codigos.end());
      continue;
    }
    // Codes without a payroll configuration are left out; the caller names them.
    const std::vector<int> configuradas = CodigosDaTabela("CFGEMPRESAMOX", inicio, fim);
    if (configuradas.empty()) descartadas_.push_back(parte);
    for (int codigo : configuradas) {
      // A refusal by the payroll rules does not drop the company; it only marks it for the
      // question in step 8. Only a closed eSocial period leaves it out, and then this answer is
      // not used.
      const bool permitido = PodeInserirAlterarExcluirCalcular(codigo, codigoPerCalculo, tipoCalc, tipoDctoCompl,
                                                              inicioCompet, dataPgto, 0);
      const bool aberto =
          pl::PeriodoApuracaoeSocialEstaAberto(codigo, pl::StartOfTheMonth(dataVerificacao), indApuracao, false);
      if (!aberto) {
        fechados.push_back(codigo);
        continue;
      }
      if (!permitido) recalcular.push_back(codigo);
      aceitos.push_back(codigo);
      // A closing recorded and not processed yet: the clerk is told.
      if (const std::int64_t f = pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(
              codigo, pl::StartOfTheMonth(dataVerificacao), indApuracao);
          f != 0)
        fechamentosGravados.emplace_back(codigo, f);
    }
  }

  // 4. The accepted codes.
  std::string resultado = aceitos.empty() ? std::string() : pl::MontarInclusao(aceitos);

  // 5. Nothing accepted because the periods are closed: however the request
  //    was written (one range or several), the clerk is told.
  if (aceitos.empty() && !fechados.empty())
    throw EnApuracaoeSocialFechada(
        "Período de apuração fechado.\r\nCompetência: " + pl::FormatDateTime("mm/yyyy", dataVerificacao) +
            ".\r\n" + "Para realizar o calculo, o período deve ser reaberto ",
        {fechados, pl::StartOfTheMonth(dataVerificacao), indApuracao});
  // Nothing of a typed selection is a payroll company: refused, as an empty
  // result would calculate every company.
  if (aceitos.empty() && !itens.empty()) {
    // At this point no code was accepted or found closed, so every part of the selection ended in
    // descartadas_ and the message can name them all, as in "987654; 9..1".
    std::string partes;
    for (const std::string& p : descartadas_) partes += (partes.empty() ? "" : "; ") + p;
    throw pl::EnParam(std::string_view("Empresas"),
                      "Empresas: nenhuma empresa com a folha configurada em " + partes);
  }

  // 6. Companies of a longer selection left out for a closed period: the
  //    caller names each, with the road, as the others are calculated.
  fechadas_.Empresas = fechados;
  // 7. The closings recorded of the accepted companies. One sent and
  //    waiting for its return refuses the generation: its advice is the
  //    refusal's.
  for (const auto& [empresa, transacao] : fechamentosGravados) {
    using S = pl::TneSocialStatusTransacao;
    auto st = pl::ExecutarSQL(
        "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        pl::VarArrayOf({empresa, static_cast<long long>(transacao)}));
    // A transaction whose row is not found gets -1, which matches no status and so takes the "not
    // processed yet" wording.
    const int status = st->IsEmpty() ? -1 : st->Fields(0)->AsInteger();
    // A communication failure or unknown server error counts as sent, like a batch under way:
    // these take the wording that asks for the return to be processed first.
    const bool enviado = status == static_cast<int>(S::nstEmLote) ||
                         status == static_cast<int>(S::nstAgendadaFalhaComunicacao) ||
                         status == static_cast<int>(S::nstErroDesconhecidoServidor);
    const std::string inicio = "O fechamento dos eventos periódicos (S-1299) da competência " +
                               pl::FormatDateTime(indApuracao == 2 ? "yyyy" : "mm/yyyy", dataVerificacao) +
                               " da empresa " + std::to_string(empresa) + " está gravado (transação " +
                               std::to_string(transacao) + ")";
    // Stored before the recalculation question, so the warnings remain readable even if the user
    // then abandons the request.
    avisosFechamento_.emplace_back(
        empresa,
        enviado ? inicio +
                      ", foi enviado ao eSocial e aguarda o retorno: os eventos da competência não "
                      "podem ser gerados de novo depois dele. Processe o retorno do fechamento e reabra "
                      "a competência com o S-1298 antes de gerar os eventos deste cálculo."
                : inicio +
                      " e ainda não foi processado pelo eSocial. Depois deste cálculo, gere novamente os "
                      "eventos da competência (os pendentes serão substituídos e os já processados, "
                      "retificados) e envie o fechamento depois deles.");
  }

  // 8. Recalculation of companies whose payroll changes calculated values.
  if (!recalcular.empty() && !silencioso) {
    // The question lists only the companies to recalculate, but "Não" abandons the whole request,
    // including accepted companies not listed. With silencioso it is skipped and those companies
    // stay in the result.
    std::string pergunta = "ATENÇÃO \r\nOs valores calculados poderão sofrer alterações.\r\n\r\nEmpresa: " +
                           JuntarVirgula(recalcular) + "\r\n";
    if (codigoPerCalculo > 0) pergunta += "Periodo de Cálculo: " + std::to_string(codigoPerCalculo) + "\r\n";
    pergunta += "Competência: " + pl::FormatDateTime("dd/mm/yyyy", inicioCompet) + "\r\n\r\n" +
                "Está certo de que deseja efetuar o recálculo?";
    if (pl::nMessageDlg(pergunta, pl::mtConfirmation, {"Sim", "Não"}) != 0) {
      resultado = "0";
      pl::Abort();
    }
    pl::nMessageDlg("Efetue a conferência dos valores e reapure os impostos e declarações acessórias caso necessário!",
                    pl::mtInformation, {"OK"});
  }
  return resultado;
}
