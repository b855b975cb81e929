#pragma once
// The option tree of the tax recalculation, without a window: which options
// are ticked and enabled, the rules that keep a valid combination and the
// user rights that limit it, and the bit set handed to the runner.
#include <array>
#include <string>
#include <string_view>

namespace staffdesk {

constexpr int kNosRecalcImp = 8;

// Captions and bits of the nodes, in tree order (node 4 carries 128).
struct TnNoRecalcImp {
  const char* Caption;
  int Valor;
};
extern const std::array<TnNoRecalcImp, kNosRecalcImp> kNosOpcoesRecalcImp;
// "Caption=Valor;..." list of the check-tree item.
std::string OpcoesRecalcImpNameValues();

// Item value (values or captions joined by ";") -> sum of the bits; "" -> 0.
int PegarOpcaoRecalcImp(std::string_view texto);

// How each screen words its rules; the general group and the administrator
// set are data so that each screen declares its own.
struct TnRegrasRecalcImp {
  std::array<bool, kNosRecalcImp> Geral{true, true, true, true, true, false, false, true};
  std::array<bool, kNosRecalcImp> SoAdministrador{true, true, true, true, true, false, true, true};
  int NoDesoneracao = 5;
  int NoIrrfOutrosContratos = 6;
  int NoReferencia = 7;
  // On a change, node 6 ticked unticks the general group (the one-period
  // screens; the run over companies leaves it to the click rule).
  bool IrrfOutrosVenceNaMudanca = false;
};

extern const char* const kMsgRecalcImpSoAdministrador;
extern const char* const kMsgRecalcImpSemDireitoReferencia;

// Correction items as the rules leave them.
struct TnCorrecaoRecalcImp {
  bool TipoCorrecaoHabilitado = false;   // also required
  bool EventosHabilitado = false;
  bool AlterarExistenteHabilitado = false;  // also required
};

class TnArvoreOpcoesRecalcImp {
 public:
  explicit TnArvoreOpcoesRecalcImp(TnRegrasRecalcImp regras = {}) : regras_(regras) {}

  bool Marcado(int no) const { return marcado_.at(no); }
  bool Habilitado(int no) const { return habilitado_.at(no); }
  void Marcar(int no, bool v) { marcado_.at(no) = v; }

  // Value text of the item ("2;128") and back.
  std::string Valor() const;
  void SetValor(std::string_view texto);
  int Mascara() const;

  // After the form is built: a non-administrator loses every option of the
  // administrator set, which stays disabled for him.
  void Configurar(bool administrador);
  // A click on a node: the tick flips, then the general group wins over the
  // nodes that stand alone.
  void Clicar(int no);
  void RegraClique();
  // Change of the item: raises pl::Exception with the rules' messages after
  // unticking what the user may not have.
  void RegraMudanca(bool administrador, bool direitoReferencia);

 private:
  TnRegrasRecalcImp regras_;
  std::array<bool, kNosRecalcImp> marcado_{};
  std::array<bool, kNosRecalcImp> habilitado_{true, true, true, true, true, true, true, true};
};

// "Tipo Correção" and the events follow node 7; "Alterar existentes" follows
// a correction type 3 or 4 while "Tipo Correção" is enabled.
TnCorrecaoRecalcImp RegraCorrecaoRecalcImp(bool referenciaMarcada, int tipoCorrecao);

}  // namespace staffdesk
