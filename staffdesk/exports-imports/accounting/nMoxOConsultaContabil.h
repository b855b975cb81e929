#pragma once
// The accounting consultation: runs the accounting run in its consultation
// mode into a folder of its own, reads the entries of its file back into
// the caller's cursor, adds the period's events that give no entry,
// computes each origin's debit and credit difference and warning type and
// applies the listing choices. Nothing is posted.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Variant.h"

class TmoxOContabilizacao;

namespace pl {
class TnClientDataSet;
class TnFraProgresso;
class ITreeMessager;
}  // namespace pl

namespace staffdesk {

// The fields of the consultation cursor, in the screen's order.
void CriarCamposConsultaContabil(pl::TnClientDataSet& ds);

class ISetConsultaContabil {
 public:
  virtual ~ISetConsultaContabil() = default;
  virtual ISetConsultaContabil& SetCodigoEmpresa(int v) = 0;
  virtual ISetConsultaContabil& SetCodigoPerCalculo(int v) = 0;
  virtual ISetConsultaContabil& SetCodigoEstab(const std::string& v) = 0;
  virtual ISetConsultaContabil& SetCodigoFuncContrato(const std::string& v) = 0;
  virtual ISetConsultaContabil& SetCodigoTerc(const std::string& v) = 0;
  virtual ISetConsultaContabil& SetListar(const std::string& v) = 0;
  virtual ISetConsultaContabil& SetCodigoLayout(int v) = 0;
  virtual ISetConsultaContabil& SetTipoCalc(int v) = 0;
  virtual ISetConsultaContabil& SetCompet(pl::TDateTime v) = 0;
  virtual ISetConsultaContabil& SetCursorConsulta(pl::TnClientDataSet* v) = 0;
  virtual ISetConsultaContabil& CarregarCursorConsulta() = 0;
  virtual ISetConsultaContabil& Executar() = 0;
  virtual ISetConsultaContabil& SetListarCentroCusto(int v) = 0;
};

// The arguments of the accounting run as the consultation fills them.
struct TParametroExecConsultaContabil {
  std::string FCodigoEmpresas;
  std::string FCodigoEstab;
  std::string FFuncContrato;  // not used
  std::string FCodigoTerc;
  std::string FCodigoFuncContr;
  int FCodigoGrupoProc = 0;
  int FEmpresaAtiva = 0;
  int FCodigoPerCalculo = 0;
  int FCodigoTipoCalc = 0;
  pl::TDateTime FDataLcto = 0;
  std::string FNumeroDocto;
  int FTipoCtb = 0;
  int FTipoArqTexto = 0;
  std::string FPastaArq;
  pl::TnFraProgresso* FProgresso = nullptr;
  pl::ITreeMessager* FMsgTreeLista = nullptr;
  int FCodigoLayoutContabil = 0;
};

class TnMoxOConsultaContabil : public ISetConsultaContabil {
 public:
  static std::shared_ptr<ISetConsultaContabil> New();
  TnMoxOConsultaContabil();
  ~TnMoxOConsultaContabil() override;

  ISetConsultaContabil& SetCodigoEmpresa(int v) override;
  ISetConsultaContabil& SetCodigoPerCalculo(int v) override;
  ISetConsultaContabil& SetCodigoEstab(const std::string& v) override;
  ISetConsultaContabil& SetCodigoFuncContrato(const std::string& v) override;
  ISetConsultaContabil& SetCodigoTerc(const std::string& v) override;
  ISetConsultaContabil& SetListar(const std::string& v) override;
  ISetConsultaContabil& SetCodigoLayout(int v) override;
  ISetConsultaContabil& SetTipoCalc(int v) override;
  ISetConsultaContabil& SetCompet(pl::TDateTime v) override;
  ISetConsultaContabil& SetCursorConsulta(pl::TnClientDataSet* v) override;
  ISetConsultaContabil& CarregarCursorConsulta() override;
  ISetConsultaContabil& Executar() override;
  ISetConsultaContabil& SetListarCentroCusto(int v) override;

  // The steps after the run over a file of the consultation layout (the
  // file is left where it is).
  void CarregarArquivo(const std::string& caminho);
  // The folder the run writes into ("" before Executar and after the load).
  const std::string& Pasta() const { return FPasta; }
  const std::string& NomeArquivo() const { return FNomeArquivo; }
  const TParametroExecConsultaContabil& Parametros() const { return FParamExecContabilizacao; }
  // The accounting run of Executar (tests give their own).
  static std::function<std::unique_ptr<TmoxOContabilizacao>()>& FabricaContabilizacao();

 private:
  struct TLinha;
  void PreencherParametros();
  void ExecutarContabilizacao();
  void RemoverPasta() noexcept;

  int FCodigoEmpresa = 0;
  std::string FCodigoEstab;
  int FCodigoPerCalculo = 0;
  std::string FCodigoFuncContr;
  std::string FCodigoTerc;
  std::string FListar;
  int FListarCentroCusto = 0;
  std::string FNomeArquivo;
  int FCodigoLayout = 0;
  pl::TDateTime FCompet = 0;
  int FTipoCalc = 0;
  pl::TnClientDataSet* FCursorConsulta = nullptr;
  std::unique_ptr<TmoxOContabilizacao> FContabil;
  TParametroExecConsultaContabil FParamExecContabilizacao;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::string FPasta;
};

class TnMoxSQLConsultaContabil {
 public:
  // The period's calculated events with their accounting table and
  // apportionment; two "%s" slots: establishment and contract conditions.
  static std::string SqlPadraoConsultaContabilEvento();
};

}  // namespace staffdesk
