#pragma once
// Totals of the INSS that customers retained on the services a company
// rendered (receipts of GPS origin 3), per company, establishment and
// competence, stored in TOTALCPPRESTADOS with origin 24 for the DCTFWeb
// compensation. Reached through the dependency container under
// IApurarRetencaoINSSServicosPrestados.
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class ITreeMessager;
class TBlockCommand;
class TnClientDataSet;
}  // namespace pl

inline constexpr const char* kIIDApurarRetencaoINSSServicosPrestados = "IApurarRetencaoINSSServicosPrestados";

class IApurarRetencaoINSSServicosPrestados {
 public:
  virtual ~IApurarRetencaoINSSServicosPrestados() = default;
  virtual IApurarRetencaoINSSServicosPrestados& SetCodigoEmpresa(const std::string& v) = 0;
  virtual IApurarRetencaoINSSServicosPrestados& SetGrupoProcessamento(const std::string& v) = 0;
  virtual IApurarRetencaoINSSServicosPrestados& SetCompetencia(pl::TDateTime v) = 0;
  virtual IApurarRetencaoINSSServicosPrestados& SetMsgTreeLista(pl::ITreeMessager* v) = 0;
  virtual void Executar() = 0;
};

class TnMoxApurarRetencaoINSSServicosPrestados : public IApurarRetencaoINSSServicosPrestados {
 public:
  TnMoxApurarRetencaoINSSServicosPrestados();
  ~TnMoxApurarRetencaoINSSServicosPrestados() override;

  IApurarRetencaoINSSServicosPrestados& SetCodigoEmpresa(const std::string& v) override;
  IApurarRetencaoINSSServicosPrestados& SetGrupoProcessamento(const std::string& v) override;
  IApurarRetencaoINSSServicosPrestados& SetCompetencia(pl::TDateTime v) override;
  IApurarRetencaoINSSServicosPrestados& SetMsgTreeLista(pl::ITreeMessager* v) override;
  void Executar() override;

 private:
  std::string FiltroEmpresas(const std::string& coluna) const;
  void IniciarApuracao();
  void ExcluirTotais();
  void CarregarRecebimentos();
  void ProcessarDados();
  void InserirTotal();
  void FinalizarApuracao();

  std::unique_ptr<pl::TnClientDataSet> FCdsRecebimentos;
  std::unique_ptr<pl::TBlockCommand> FBlockCommand;
  std::string FCodigoEmpresa;
  std::string FGrupoProcessamento;
  pl::TDateTime FCompetencia = 0;
  pl::ITreeMessager* FMsgTreeLista = nullptr;
  int FRegistros = 0;
  int FTreeNode = 0;
  double ATempo = 0;  // start, in seconds of the steady clock
};
