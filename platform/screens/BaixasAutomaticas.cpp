#include "platform/screens/BaixasAutomaticas.h"

namespace pl {

void TControleBaixasAutomaticas::AddFiltroBaixa(const TFiltroBaixaAutomatica& filtro,
                                                const std::string& complemento) {
  itens_.push_back({filtro, complemento, TSituacao::Pendente});
}

void TControleBaixasAutomaticas::Baixar() {
  for (auto& i : itens_)
    if (i.Situacao == TSituacao::Pendente) i.Situacao = TSituacao::Baixado;
}

void TControleBaixasAutomaticas::Reabrir() {
  for (auto& i : itens_)
    if (i.Situacao != TSituacao::Reaberto) i.Situacao = TSituacao::Reaberto;
}

}  // namespace pl
