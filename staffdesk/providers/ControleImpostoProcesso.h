#pragma once
// A tax code and variation typed on a panel, accepted only when the tax
// belongs to the controller's tax group (IMPOSTO.CODIGOGRUPOIMPOSTO).
#include <string>

namespace staffdesk {

class TnControleImpostoProcesso {
 public:
  void Limpar() { grupo_.clear(); }
  void SetGrupo(std::string grupo) { grupo_ = std::move(grupo); }
  const std::string& Grupo() const { return grupo_; }
  // The panel's code and variation items (kept for the desktop's combined
  // control; nothing to build without a window).
  void SetControles(std::string aliasCodigo, std::string aliasVariacao) {
    aliasCodigo_ = std::move(aliasCodigo);
    aliasVariacao_ = std::move(aliasVariacao);
  }
  void CriarControleImposto() {}
  const std::string& AliasCodigo() const { return aliasCodigo_; }
  const std::string& AliasVariacao() const { return aliasVariacao_; }
  // True when IMPOSTO has the code and variation in the group.
  bool ValidarImpostoGrupo(int codigo, int variacao) const;

 private:
  std::string grupo_, aliasCodigo_, aliasVariacao_;
};

}  // namespace staffdesk
