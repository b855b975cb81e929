#pragma once
// Message tree shown at the end of a run: lines of a kind, nested under
// parent lines, optionally tagged with the company, branch and contract they
// concern. Printable as indented text and as JSON.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TipoMensagem.h"

namespace pl {

// A line of the tree; 0 means none (the top level).
using TnNoMsg = int;

// What screens and services write into: the screen's tree, a caller's tree.
class ITreeMessager {
 public:
  virtual ~ITreeMessager() = default;
  // Adds a line of a kind (ntMsgSemTipo: none) under `pai` (0: top level).
  virtual TnNoMsg MsgTree(int tipo, std::string_view texto, TnNoMsg pai = 0) = 0;
  // The same, tagged with the company, branch and contract (0: not given).
  virtual TnNoMsg AddMensagem(int tipo, std::string_view texto, int empresa, int estab, int contrato,
                              TnNoMsg pai = 0) = 0;
  // Highest kind number among the lines; ntMsgSemTipo when none has a kind.
  virtual int GetMaiorTipoMensagem() const = 0;
  virtual bool IsEmpty() const = 0;
  virtual void Limpar() = 0;
  // Marks a line with the error or the warning icon (the error mark wins).
  // A tree that shows no marks ignores them.
  virtual void SetarIconErro(TnNoMsg) {}
  virtual void SetarIconAviso(TnNoMsg) {}

  // A line without kind.
  TnNoMsg MsgTreeTexto(std::string_view texto, TnNoMsg pai = 0) { return MsgTree(ntMsgSemTipo, texto, pai); }
};

// Icon mark of a line.
enum TnIconeMsg : int { imNenhum = 0, imAviso = 1, imErro = 2 };

struct TnMensagemNo {
  TnNoMsg Id = 0;
  TnIconeMsg Icone = imNenhum;
  int Tipo = ntMsgSemTipo;
  std::string Texto;
  int Empresa = 0;
  int Estab = 0;
  int Contrato = 0;
  TnNoMsg IdPai = 0;
  std::vector<TnNoMsg> Filhos;
};

// The tree kept in memory.
class TnListaMensagem : public ITreeMessager {
 public:
  TnNoMsg MsgTree(int tipo, std::string_view texto, TnNoMsg pai = 0) override;
  TnNoMsg AddMensagem(int tipo, std::string_view texto, int empresa, int estab, int contrato,
                      TnNoMsg pai = 0) override;
  int GetMaiorTipoMensagem() const override;
  bool IsEmpty() const override { return nos_.empty(); }
  void Limpar() override;
  void SetarIconErro(TnNoMsg id) override;
  void SetarIconAviso(TnNoMsg id) override;

  const TnMensagemNo* No(TnNoMsg id) const;
  // Lines under `id` (0: the top level), in order.
  const std::vector<TnNoMsg>& Filhos(TnNoMsg id = 0) const;
  std::size_t Quantidade() const { return nos_.size(); }
  bool TemTipo(int tipo) const;

  // One line per node, two blanks per level, a marked line led by "(x) "
  // (error) or "(!) " (warning):
  //   [Confirmação] Título
  //     [Aviso] texto (Empresa: 1, Contrato: 2)
  std::string ParaTexto() const;
  // [{"kind":5,"kindName":"ntMsgConfirmacao","text":"...","company":null,
  //   "contract":null,"children":[...]}]  (a "branch" key appears when given,
  //   an "icon" key, "error" or "warning", on a marked line)
  std::string ParaJson(int indentacao = -1) const;

 private:
  std::vector<TnMensagemNo> nos_;  // id = index + 1
  std::vector<TnNoMsg> topo_;
};

// The process-wide notice window: where a free-standing notice list is shown.
TnListaMensagem& ListaMensagensProcesso();

}  // namespace pl
