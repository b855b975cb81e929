#pragma once
// Memory of calculation: a tree of explanatory lines (text and amount) that
// tells how each event of one employee was computed, saved to a file per
// employee. One process-wide module, reached through MemCalc().
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// Display kind of a line's amount.
enum TnTipoMemCalculoTpVlr : std::uint8_t { tnMCTpValor = 1, tnMCTpHora = 2, tnMCTpData = 3 };

// Operation kinds as the calculation passes them: 0 text/heading, 1 adds,
// 2 subtracts (amount kept positive), 3 result or group line.
using TnTipoMemCalculoOp = std::uint8_t;
// Record kind: 1 ordinary line, 2 event/group line (kept only once validated).
using TnTipoMemCalculoTpReg = std::uint8_t;
// Value class: 1 on ordinary lines; accumulated amounts use the kind's ordinal + 1.
using TnTipoMemCalculoVlr = std::uint8_t;

struct TnLinhaMemCalc {
  int Id = 0;
  int Codigo = 0;  // event code or 0
  std::string Texto;
  double Valor = 0.0;
  TnTipoMemCalculoOp Operacao = 0;
  int IdPai = 0;  // 0: top level
  std::uint8_t TpVlr = tnMCTpValor;
  TnTipoMemCalculoTpReg TpReg = 1;
  TnTipoMemCalculoVlr Vlr = 1;
  bool Validado = true;
  int IdFiltro = 0;   // class type current when the line was added
  int TipoItem = 0;   // item origin current when the line was added
  std::vector<int> Filhos;
};

class TnDMMemoriaCalculo {
 public:
  TnDMMemoriaCalculo();
  virtual ~TnDMMemoriaCalculo();
  TnDMMemoriaCalculo(const TnDMMemoriaCalculo&) = delete;
  TnDMMemoriaCalculo& operator=(const TnDMMemoriaCalculo&) = delete;

  // Starts an empty memory: lines and current-line slots cleared. Line ids are
  // never reused, so an id kept from an earlier memory names no line.
  void NovaMemoria();
  void SetTipoItemCalculo(int origem) { tipoItem_ = origem; }
  int GetTipoItemCalculo() const { return tipoItem_; }
  // Opens the memory of an employee: `titulo` heads the file, `texto` is the
  // root line. Returns the root id (also kept in IdRaiz).
  int GerarMemCalculoID(std::string_view titulo, std::string_view texto);

  // Adds a line under `idPai` (0: top level) and returns its id. Record kind 2
  // lines stay invalid until ValidarRegistroID.
  int AddMemCalc(int codigo, std::string_view texto, double valor, int operacao, int idPai,
                 int tpVlr = tnMCTpValor, int tpReg = 1, int vlr = 1);
  // An empty top-level block, to be filled and moved with TransferirDados.
  int AddBranco(int codigo = 0);
  // Replaces the amount, or adds to it when `acumular`.
  void AtualizarValor(int id, double valor, bool acumular);
  void AtualizarTipoValor(int id, int tpVlr);
  void ValidarRegistroID(int id);
  // Deletes one line; lines under it are left without parent (dropped by
  // LimparRegistrosInvalidos).
  void ExcluirID(int id);
  // Deletes a line and every line under it.
  void ExcluirMemCalculo(int id);
  // Moves the lines under `origem` to the end of those under `destino`.
  // Raises when `destino` lies under `origem`.
  void TransferirDados(int origem, int destino);
  // Drops lines left without parent, then invalid lines with nothing kept under them.
  void LimparRegistrosInvalidos();

  // Earliest line of that event code and item origin (event/group lines
  // preferred); 0 when none.
  int GetIDByCodigo(int codigo, int tipoItem = 1) const;
  // Earliest line of that event code and value class; 0 when none.
  int GetIDByCodigoPeloTipoValor(int codigo, int vlr) const;

  // Class type under which the lines added next are filed.
  void SetIdFiltro(int idFiltro) { idFiltro_ = idFiltro; }
  int GetIdFiltro() const { return idFiltro_; }

  const TnLinhaMemCalc* Linha(int id) const;
  // Ids under a line, in order (0: the top-level lines).
  std::vector<int> Filhos(int id) const;
  int Quantidade() const { return quantidade_; }
  const std::string& Titulo() const { return titulo_; }

  // The memory as an indented text, one line per node.
  std::string ParaTexto() const;
  // The lines of an event's memory as ParaTexto writes them: every block
  // headed by a line of the event code (of the class type `idFiltro` when
  // above 0), its heading first. The months of the average pick no lines:
  // the memory keeps only the option used under the event.
  std::vector<std::string> PegarDescrEvento(int codigo, int idFiltro, int meses) const;
  // Folder of the saved memories (created when missing); default "MemoriaCalculo"
  // under the current folder.
  void SetPastaArquivos(std::string pasta) { pasta_ = std::move(pasta); }
  const std::string& GetPastaArquivos() const { return pasta_; }
  // Saves the memory as <folder>/<nome>.txt, replacing an earlier file whole.
  // Returns the path written. Raises on a name holding a folder part.
  std::string GravarMemCalculoArquivo(std::string_view nome) const;
  // The same with a relative folder taken under `pastaBase` (the run's
  // output folder), so a run does not write where it was started from.
  std::string GravarMemCalculoArquivo(std::string_view nome, const std::string& pastaBase) const;

  // Current-line ids shared by the calculation (0: none).
  int IdRaiz = 0;
  int IdEvento = 0;
  int IdBase = 0;          // "Base Cálculo"
  int IdReferencia = 0;    // "Referência"
  int IdValor = 0;         // "Valor"
  std::array<int, 18> IdGrupoTipo{};  // type-group lines under the base line, in opening order
  int IdCabecalhoMedia = 0;           // averages heading of the current base event
  int IdCotacaoMes = 0;               // quotation line of the current month
  int IdSindicato = 0;
  int IdProvisaoRemuneracao = 0;
  int IdRemuneracaoRescisao = 0;
  int IdTemporario1 = 0;
  int IdTemporario2 = 0;
  int IdINSSRescAnt13963 = 0;
  int IdINSSRescAnt13965 = 0;
  std::map<int, int> IdNaoUtilizadasPorEvento;  // event code -> block of unused average options

 private:
  TnLinhaMemCalc* Achar(int id);
  const TnLinhaMemCalc* Achar(int id) const;
  void Desligar(int id);
  void Apagar(int id);
  void EsquecerId(int id);
  bool SobLinha(int id, int ancestral) const;
  int Procurar(int codigo, const std::function<bool(const TnLinhaMemCalc&)>& filtro) const;

  std::vector<TnLinhaMemCalc> linhas_;  // index = id - base_
  std::vector<bool> vivas_;
  std::vector<int> topo_;
  int base_ = 1;
  int proximo_ = 1;
  int quantidade_ = 0;
  int tipoItem_ = 0;
  int idFiltro_ = 0;
  std::string titulo_;
  std::string pasta_;
};

// The process-wide memory module, created on first use.
TnDMMemoriaCalculo* MemCalc();
// Frees it; the next MemCalc() starts a new one.
void DestroyMemCalc();
// Class created by MemCalc() (a payroll subclass); null restores the default.
void SetFabricaMemCalc(std::function<std::unique_ptr<TnDMMemoriaCalculo>()> fabrica);

}  // namespace pl
