#include "platform/screens/Selecao.h"

#include <map>
#include <mutex>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"

namespace pl {

namespace {

struct TabelaSelecao {
  std::mutex m;
  std::map<std::string, std::string> classes;  // module (upper case) -> class
};

TabelaSelecao& Tabela() {
  static TabelaSelecao t;
  return t;
}

}  // namespace

void RegistrarClasseSelecao(std::string_view modulo, std::string_view classe) {
  std::lock_guard l(Tabela().m);
  Tabela().classes[UpperCase(modulo)] = std::string(classe);
}

void RemoverClasseSelecao(std::string_view modulo) {
  std::lock_guard l(Tabela().m);
  Tabela().classes.erase(UpperCase(modulo));
}

std::vector<std::string> ClassesSelecao() {
  std::vector<std::string> r;
  std::lock_guard l(Tabela().m);
  for (const auto& [modulo, classe] : Tabela().classes)
    if (ClasseRegistrada(classe)) r.push_back(classe);
  return r;
}

bool NomeDeSelecao(std::string_view nome) {
  if (Trim(std::string(nome)).empty()) return false;
  for (const std::string& classe : ClassesSelecao()) {
    TnComponent* comp = CriarDMNovo(classe);
    bool conhece = false;
    try {
      // A name the class does not know is refused; an empty value is none.
      if (auto* selecao = dynamic_cast<TnDMSelecao*>(comp)) {
        selecao->SetarValor(nome, "");
        conhece = true;
      }
    } catch (const std::exception&) {
    }
    DestruirDMDefinitivo(comp);
    if (conhece) return true;
  }
  return false;
}

void ConfirmarSelecao(const std::vector<std::pair<std::string, std::string>>& valores,
                      const TnActionList& acoes) {
  const std::vector<std::string> classes = ClassesSelecao();
  if (classes.empty()) throw Exception("Nenhum módulo carregado oferece a seleção de empresa e período.");
  for (const std::string& classe : classes) {
    TnComponent* comp = CriarDMNovo(classe);
    try {
      auto* selecao = dynamic_cast<TnDMSelecao*>(comp);
      if (!selecao) throw Exception("A classe " + classe + " não é uma seleção.");
      for (const auto& [nome, valor] : valores) selecao->SetarValor(nome, valor);
      selecao->ConferirValores();
      selecao->DepoisConfirmacao();
      selecao->HabilitarDesabilitarMenus(acoes);
    } catch (...) {
      DestruirDMDefinitivo(comp);
      throw;
    }
    DestruirDMDefinitivo(comp);
  }
}

}  // namespace pl
