/*
 * Runs the work list line by line, recording the number of the last finished line on disk so that
 * a later run can start after it. Normal writes the list and starts at its first line; Continuar
 * reads list and progress back; both then share the loop in Rodar. Failures and captured messages
 * gather in erros_, which Concluir turns into the report while deleting the resume files. A run
 * that must stay resumable therefore has to end without Concluir.
 */
#include "staffdesk/tax-recalculation/RecalculoImpostosExecucao.h"

#include <fstream>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {

const std::string kTracos(73, '-');

}  // namespace

// Without a "--", find gives npos and substr returns the whole text.
std::string TextoMensagemRecalcImp(std::string_view texto) {
  const auto p = texto.find("--");
  return std::string(texto.substr(0, p));
}

TnExecucaoRecalcImpEmp::TnExecucaoRecalcImpEmp(std::filesystem::path pasta, TnPassosRecalcImpEmp passos,
                                               pl::TnAviso& aviso, std::filesystem::path retomada)
    : pasta_(std::move(pasta)), retomada_(std::move(retomada)), passos_(std::move(passos)), aviso_(aviso) {
  // Concluir compares the two paths, so a run without a folder of its own never tries to remove
  // pasta_.
  if (retomada_.empty()) retomada_ = pasta_;
  // These two entries, title and blank line, are the baseline: Concluir takes a size above 2 to
  // mean that something was reported.
  erros_.push_back(kCabecalhoErros);
  erros_.push_back("");
}

// The error_code overloads make a missing or inaccessible folder answer false instead of raising.
bool TnExecucaoRecalcImpEmp::PodeContinuar(const std::filesystem::path& pasta) {
  std::error_code ec;
  return std::filesystem::is_regular_file(pasta / kArqLista, ec) &&
         std::filesystem::is_regular_file(pasta / kArqProgresso, ec);
}

void TnExecucaoRecalcImpEmp::Normal(const TnListaRecalcImp& lista) {
  std::error_code ec;
  std::filesystem::create_directories(retomada_, ec);
  GravarListaRecalcImp(retomada_ / kArqLista, lista);
  Rodar(lista, 0);
}

void TnExecucaoRecalcImpEmp::Continuar() {
  const auto concluidas = LerProgressoRecalcImp(retomada_ / kArqProgresso);
  if (!concluidas) return;  // nothing to resume: the files go at the end
  Rodar(LerListaRecalcImp(retomada_ / kArqLista), *concluidas);
}

void TnExecucaoRecalcImpEmp::Falha(const TnLinhaRecalcImp& l, const std::string& msg) {
  erros_.push_back("Empresa: " + std::to_string(l.CodigoEmpresa) + "  Competência: " + pl::DateToStr(l.Compet) +
                   "  Tipo Cálc: Todos  Período Cálc: Todos \r\n" + kTracos + "\r\n" + msg + "\r\n" + kTracos +
                   "\r\n");
  aviso_.AddTituloMensagem(msg, 5);
  aviso_.AddErro("", l.CodigoEmpresa);
}

void TnExecucaoRecalcImpEmp::Rodar(const TnListaRecalcImp& lista, int concluidas) {
  // The same checks whether the run is new or resumed.
  if (passos_.OrdenarEventos) passos_.OrdenarEventos();
  // Zeros match no line read from a list, whose codes start at 1, so a resumed run validates its
  // first group again.
  int ultEmp = 0;
  pl::TDateTime ultCompet = 0;
  int ultPer = 0;
  bool falhou = false;
  const int total = static_cast<int>(lista.Linhas.size());
  for (int i = concluidas + 1; i <= total; ++i) {
    const TnLinhaRecalcImp& l = lista.Linhas[i - 1];
    // Lines of one company, competence and period form a group, validated once at its first line.
    // If the first of three such lines fails, the other two are skipped; the next group clears
    // falhou.
    if (l.CodigoEmpresa != ultEmp || l.Compet != ultCompet || l.CodigoPerCalculo != ultPer) {
      ultEmp = l.CodigoEmpresa;
      ultCompet = l.Compet;
      ultPer = l.CodigoPerCalculo;
      falhou = false;
      try {
        if (passos_.ValidarAcao) passos_.ValidarAcao(l.CodigoEmpresa, l.Compet);
      } catch (const std::exception& e) {
        falhou = true;
        Falha(l, e.what());
        continue;
      }
    }
    if (falhou) continue;
    // Tests: before the Nth line of the list, the ones before it done.
    pl::PontoDeEspera(("recalculo-periodo-" + std::to_string(i)).c_str());
    // AdicionarMensagem reads this pointer while Calcular runs. It points into the list, so it is
    // reset before the loop moves on or a cancellation or stop leaves it.
    atual_ = &l;
    try {
      // A cancelled line is not written as progress, so a resume calculates it again.
      if (passos_.Calcular(l, lista.Cabecalho)) {
        abortado_ = true;
        atual_ = nullptr;
        break;
      }
      calculadas_.push_back(i);
      GravarProgressoRecalcImp(retomada_ / kArqProgresso, i);
    } catch (const pl::EAbort& e) {
      // A stop ends the run here: this line and the rest are not failures.
      if (!pl::InterrupcaoSolicitada()) {
        falhou = true;
        Falha(l, e.what());
      } else {
        interrupcao_ = e.what();
        // Copied, because the list read by Continuar is gone once the run returns.
        linhaInterrompida_ = l;
        abortado_ = true;
        atual_ = nullptr;
        break;
      }
    } catch (const std::exception& e) {
      falhou = true;
      Falha(l, e.what());
    }
    atual_ = nullptr;
    if (i % 100 == 0 && passos_.Pausar) passos_.Pausar();
  }
}

// Outside a calculation the entry carries zero codes. A message counts as an entry of the report,
// so it makes Concluir write the file even when no line failed.
void TnExecucaoRecalcImpEmp::AdicionarMensagem(std::string_view texto) {
  const TnLinhaRecalcImp vazia;
  const TnLinhaRecalcImp& l = atual_ ? *atual_ : vazia;
  erros_.push_back("Empresa: " + std::to_string(l.CodigoEmpresa) + "  Competência: " + pl::DateToStr(l.Compet) +
                   "  Tipo Cálc: " + std::to_string(l.CodigoTipoCalc) + "  Período Cálc: " +
                   std::to_string(l.CodigoPerCalculo) + " \r\n" + kTracos + TextoMensagemRecalcImp(texto) + kTracos +
                   "\r\n");
}

// Expects the list that was run, since calculadas_ holds positions in it. Consecutive lines of one
// company are joined; a company that comes back after another gets a second group.
std::string TnExecucaoRecalcImpEmp::DescreverCalculadas(const TnListaRecalcImp& lista) const {
  if (calculadas_.empty()) return {};
  std::string r = std::to_string(calculadas_.size()) + " período(s) de cálculo:";
  int empresa = 0;
  std::vector<std::string> periodos;
  auto fechar = [&] {
    if (periodos.empty()) return;
    // A text still ending in ":" has no group yet, so the first follows a space and later ones ";
    // ".
    r += std::string(r.back() == ':' ? " " : "; ") + "empresa " + std::to_string(empresa) +
         (periodos.size() == 1 ? ", período " : ", períodos ");
    for (std::size_t k = 0; k < periodos.size(); ++k)
      r += (k == 0 ? "" : k + 1 == periodos.size() ? " e " : ", ") + periodos[k];
    periodos.clear();
  };
  for (const int i : calculadas_) {
    if (i < 1 || i > static_cast<int>(lista.Linhas.size())) continue;
    const TnLinhaRecalcImp& l = lista.Linhas[i - 1];
    // Closes the old group before empresa changes, because fechar prints the company it still
    // holds.
    if (l.CodigoEmpresa != empresa) fechar();
    empresa = l.CodigoEmpresa;
    periodos.push_back(std::to_string(l.CodigoPerCalculo) + " (" + pl::FormatDateTime("mm/yyyy", l.Compet) +
                       ")");
  }
  fechar();
  return r;
}

std::string TnExecucaoRecalcImpEmp::Concluir() {
  std::error_code ec;
  std::filesystem::remove(retomada_ / kArqProgresso, ec);
  std::filesystem::remove(retomada_ / kArqLista, ec);
  // The database's own folder, once it holds nothing else.
  if (retomada_ != pasta_) {
    std::filesystem::remove(retomada_ / kArqIdentidadeRecalcImp, ec);
    // remove does not delete a folder that still has content; the error stays in ec and the folder
    // remains.
    std::filesystem::remove(retomada_, ec);
  }
  if (erros_.size() <= 2) return {};
  const auto arq = pasta_ / kArqErros;
  std::string texto;
  for (const auto& e : erros_) texto += e + "\r\n";
  pl::GravarConteudoEmArquivo(arq.string(), texto);
  return arq.string();
}

}  // namespace staffdesk
