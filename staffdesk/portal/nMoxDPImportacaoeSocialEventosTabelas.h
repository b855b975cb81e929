#pragma once
// The portal import's steps of the employer's table events: S-1000 (employer),
// S-1005 (establishments and works), S-1020 (tax allocations), S-1030 (job
// positions) and S-1040 (functions). Each walks the portal's pages through
// page scripts and stages every record it reads as a pair of statements
// (delete the row, insert it), after one delete of the company's rows of the
// event; the statements run when the step ends.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "staffdesk/portal/nMoxDPImportacaoeSocialEventos.h"

namespace staffdesk {

// Staging statements of one event: format texts whose "%s" are filled, in
// order, with SQL literals.
struct TnSqlImpPortaleSocial {
  std::string Deletar;          // the company's rows: company
  std::string DeletarRegistro;  // one row: its key
  std::string Inserir;          // one row: every value
};

class TnMoxConstSqlImpPortaleSocialS1000 {
 public:
  static std::string GetSqlDeletarS1000();
  static std::string GetSqlDeletarRegistroS1000();
  static std::string GetSqlInserirS1000();
};
class TnMoxConstSqlImpPortaleSocialS1005 {
 public:
  static std::string GetSqlDeletarS1005();
  static std::string GetSqlDeletarRegistroS1005();
  static std::string GetSqlInserirS1005();
};
class TnMoxConstSqlImpPortaleSocialS1020 {
 public:
  static std::string GetSqlDeletarS1020();
  static std::string GetSqlDeletarRegistroS1020();
  static std::string GetSqlInserirS1020();
};
class TnMoxConstSqlImpPortaleSocialS1030 {
 public:
  static std::string GetSqlDeletarS1030();
  static std::string GetSqlDeletarRegistroS1030();
  static std::string GetSqlInserirS1030();
};
class TnMoxConstSqlImpPortaleSocialS1040 {
 public:
  static std::string GetSqlDeletarS1040();
  static std::string GetSqlDeletarRegistroS1040();
  static std::string GetSqlInserirS1040();
};

// Fills the "%s" of `formato` in order with the values as SQL literals.
std::string FormatarSqlImpPortaleSocial(const std::string& formato, const std::vector<pl::Variant>& valores);

// A record read off the portal: the row key and the inserted values, both
// after the company, the step's sequence and the step's code.
struct TnRegistroPortaleSocial {
  std::vector<pl::Variant> Chave;
  std::vector<pl::Variant> Valores;
};

// What the table steps share: the record counter, the next-record script and
// the statements of a record.
class TnMoxDPImportacaoeSocialEventoTabela : public TnMoxDPImportacaoeSocialEventoBase {
 public:
  TnMoxDPImportacaoeSocialEventoTabela(pl::TnWebHost* chrome, int codigoEmpresa, std::uint8_t tipo);
  void AdicionarComandoSql(const TnTextosNotificacao& textos) override;
  int QuantidadeRegistrosRestantes() const { return FQuantidadeRegistrosRestantes; }

 protected:
  // The notification "DADOS|..." converted; raises on a value that does not convert.
  virtual TnRegistroPortaleSocial Converter(const TnTextosNotificacao& textos) const = 0;
  virtual TnSqlImpPortaleSocial Sql() const = 0;
  virtual std::string JSProximoRegistro(const std::string& indice) const = 0;
  // Counter - 1, then the next-record script with the new counter.
  void ProximoRegistro();

  int FQuantidadeRegistrosRestantes = 0;
};

class TnMoxDPImportacaoeSocialEventoS1000 : public TnMoxDPImportacaoeSocialEventoTabela {
 public:
  TnMoxDPImportacaoeSocialEventoS1000(pl::TnWebHost* chrome, int codigoEmpresa);
  int Grupo() const { return FGrupo; }

 protected:
  void DoDocumentComplete(const std::string& endereco) override;
  void DoNotificar(const TnTextosNotificacao& textos) override;
  TnRegistroPortaleSocial Converter(const TnTextosNotificacao& textos) const override;
  TnSqlImpPortaleSocial Sql() const override;
  std::string JSProximoRegistro(const std::string& indice) const override;

 private:
  int FGrupo = 0;
};

class TnMoxDPImportacaoeSocialEventoS1005 : public TnMoxDPImportacaoeSocialEventoTabela {
 public:
  TnMoxDPImportacaoeSocialEventoS1005(pl::TnWebHost* chrome, int codigoEmpresa);

 protected:
  void DoDocumentComplete(const std::string& endereco) override;
  void DoNotificar(const TnTextosNotificacao& textos) override;
  TnRegistroPortaleSocial Converter(const TnTextosNotificacao& textos) const override;
  TnSqlImpPortaleSocial Sql() const override;
  std::string JSProximoRegistro(const std::string& indice) const override;

 private:
  void FiltrarPassagem();
  void FimDaPassagem();
  bool FEhFimCNPJ = false;
  bool FEhFiltrado = false;
};

// The steps that first discover the codes the portal offers (typing each
// character of a fixed list into the search box) and then read each code.
class TnMoxDPImportacaoeSocialEventoCodigos : public TnMoxDPImportacaoeSocialEventoTabela {
 public:
  TnMoxDPImportacaoeSocialEventoCodigos(pl::TnWebHost* chrome, int codigoEmpresa, std::uint8_t tipo);
  const std::map<std::string, bool>& CodigosEncontrados() const { return FCodigosCargo; }

 protected:
  // Page paths and scripts of the event.
  struct TnPaginas {
    std::string AutoComplete, Visualizar, Listagem;
  };
  virtual TnPaginas Paginas() const = 0;
  virtual std::string JSFiltrarCodigos(const std::string& caractere) const = 0;
  virtual std::string JSGetCodigos() const = 0;
  virtual std::string JSAcessarInicio() const = 0;
  virtual std::string JSFiltrarRegistro(const std::string& codigo) const = 0;
  virtual std::string JSQuantidadeRegistros() const = 0;
  virtual std::string JSDados() const = 0;

  void DoDocumentComplete(const std::string& endereco) override;
  void DoNotificar(const TnTextosNotificacao& textos) override;
  // The listing page of the event was loaded.
  virtual void NaListagem();
  // A notification the discovery does not handle.
  virtual void NotificarRegistro(const std::string& tipo, const TnTextosNotificacao& textos);

  void ProximoCaractere();
  void FiltrarProximoCodigo();
  void FimDoCodigo();

  std::string FValoresFiltro;
  bool FEhFiltrado = false;
  std::map<std::string, bool> FCodigosCargo;
  std::string FProxFiltro;
};

class TnMoxDPImportacaoeSocialEventoS1020 : public TnMoxDPImportacaoeSocialEventoCodigos {
 public:
  TnMoxDPImportacaoeSocialEventoS1020(pl::TnWebHost* chrome, int codigoEmpresa);

 protected:
  TnPaginas Paginas() const override;
  std::string JSFiltrarCodigos(const std::string& caractere) const override;
  std::string JSGetCodigos() const override;
  std::string JSAcessarInicio() const override;
  std::string JSFiltrarRegistro(const std::string& codigo) const override;
  std::string JSQuantidadeRegistros() const override;
  std::string JSDados() const override;
  std::string JSProximoRegistro(const std::string& indice) const override;
  TnRegistroPortaleSocial Converter(const TnTextosNotificacao& textos) const override;
  TnSqlImpPortaleSocial Sql() const override;
};

class TnMoxDPImportacaoeSocialEventoS1040 : public TnMoxDPImportacaoeSocialEventoCodigos {
 public:
  TnMoxDPImportacaoeSocialEventoS1040(pl::TnWebHost* chrome, int codigoEmpresa);

 protected:
  TnPaginas Paginas() const override;
  std::string JSFiltrarCodigos(const std::string& caractere) const override;
  std::string JSGetCodigos() const override;
  std::string JSAcessarInicio() const override;
  std::string JSFiltrarRegistro(const std::string& codigo) const override;
  std::string JSQuantidadeRegistros() const override;
  std::string JSDados() const override;
  std::string JSProximoRegistro(const std::string& indice) const override;
  TnRegistroPortaleSocial Converter(const TnTextosNotificacao& textos) const override;
  TnSqlImpPortaleSocial Sql() const override;
};

// Job positions: one record per code.
class TnMoxDPImportacaoeSocialEventoS1030 : public TnMoxDPImportacaoeSocialEventoCodigos {
 public:
  TnMoxDPImportacaoeSocialEventoS1030(pl::TnWebHost* chrome, int codigoEmpresa);

 protected:
  TnPaginas Paginas() const override;
  std::string JSFiltrarCodigos(const std::string& caractere) const override;
  std::string JSGetCodigos() const override;
  std::string JSAcessarInicio() const override;
  std::string JSFiltrarRegistro(const std::string& codigo) const override;
  std::string JSQuantidadeRegistros() const override { return {}; }
  std::string JSDados() const override;
  std::string JSProximoRegistro(const std::string& indice) const override;
  TnRegistroPortaleSocial Converter(const TnTextosNotificacao& textos) const override;
  TnSqlImpPortaleSocial Sql() const override;
  void NaListagem() override;
  void NotificarRegistro(const std::string& tipo, const TnTextosNotificacao& textos) override;
};

}  // namespace staffdesk
