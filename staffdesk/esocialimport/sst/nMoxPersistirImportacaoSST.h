#pragma once
// An accepted occupational-safety event written as an eSocial transaction
// waiting to be sent (status 1): the ESOCIALTRANSACAO row marked as an SST
// import, the event's data row and its XML without signature, all in one
// database transaction that also closes older refused transactions of the
// same Id and removes the event's earlier refusal messages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

// A statement with its values (bound as parameters in order).
struct TnComandoSST {
  std::string SQL;
  std::vector<pl::Variant> Valores;
};

// The INSERT texts of the SST event-data tables, one :P parameter per value
// in the order the persistence gives them.
struct TnSQLeSocialS2210 {
  static std::string SqlInsertESocialEventoS2210();
};
struct TnSQLeSocialS2220 {
  static std::string SqlInsertESocialEventoS2220();
};
struct TnSQLeSocialS2221 {
  static std::string SqlInsertESocialEventoS2221();
};
struct TnSQLeSocialS2240 {
  static std::string SqlInsertESocialEventoS2240();
};

class TnMoxPersistirEsocialTransacaoImportacaoSST {
 public:
  // The transaction code (GEN_CODIGOESOCIALTRANSACAO) is reserved on first
  // use and never changes afterwards.
  TnMoxPersistirEsocialTransacaoImportacaoSST() = default;
  TnMoxPersistirEsocialTransacaoImportacaoSST& SetCodigoEmpresa(int v) { FCodigoEmpresa = v; return *this; }
  TnMoxPersistirEsocialTransacaoImportacaoSST& SetEvento(std::string v) { FEvento = std::move(v); return *this; }
  // "Importação SST ID: " and the Id: call after SetIDXML.
  TnMoxPersistirEsocialTransacaoImportacaoSST& SetOrigemTransacao() {
    FOrigemTransacao = "Importação SST ID: " + FIDXML;
    return *this;
  }
  TnMoxPersistirEsocialTransacaoImportacaoSST& SetIDXML(std::string v) { FIDXML = std::move(v); return *this; }
  TnMoxPersistirEsocialTransacaoImportacaoSST& SetNomeArquivo(std::string v) { FNomeArquivo = std::move(v); return *this; }
  TnMoxPersistirEsocialTransacaoImportacaoSST& SetVersaoLeiaute(pl::TneSocialVersaoLeiaute v);
  int GetCodigoEmpresa() const { return FCodigoEmpresa; }
  const std::string& GetIDXML() const { return FIDXML; }
  std::int64_t GetCodigoEsocialTransacao() const;
  const std::string& GetEvento() const { return FEvento; }
  const std::string& GetNomeArquivo() const { return FNomeArquivo; }
  // The stored layout; S-1.0 (ordinal 8) when none is stored.
  pl::TneSocialVersaoLeiaute GetVersaoLeiaute() const;
  TnComandoSST toSQL() const;

 private:
  mutable std::int64_t FCodigoESocialTransacao = 0;
  int FCodigoEmpresa = 0;
  std::string FEvento, FOrigemTransacao, FIDXML, FNomeArquivo;
  pl::TneSocialVersaoLeiaute FVersaoLeiaute{};
};

class TnMoxPersistirEsocialXMLImportacaoSST {
 public:
  TnMoxPersistirEsocialXMLImportacaoSST& SetCodigoEmpresa(int v) { FCodigoEmpresa = v; return *this; }
  TnMoxPersistirEsocialXMLImportacaoSST& SetCodigoEsocialTransacao(std::int64_t v) { FCodigoEsocialTransacao = v; return *this; }
  TnMoxPersistirEsocialXMLImportacaoSST& SetXML(std::string v) { FXML = std::move(v); return *this; }
  // The XML without its signature, stored compressed as ESOCIALXML keeps it.
  TnComandoSST toSQL() const;

 private:
  int FCodigoEmpresa = 0;
  std::int64_t FCodigoEsocialTransacao = 0;
  std::string FXML;
};

class TnMoxPersistirEventosImportacaoSST {
 public:
  virtual ~TnMoxPersistirEventosImportacaoSST() = default;
  TnMoxPersistirEventosImportacaoSST& SetCodigoFuncContr(int v) { FCodigoFuncContr = v; return *this; }
  TnMoxPersistirEventosImportacaoSST& SetCodigoEmpresa(int v) { FCodigoEmpresa = v; return *this; }
  TnMoxPersistirEventosImportacaoSST& SetCodigoEsocialTransacao(std::int64_t v) { FCodigoEsocialTransacao = v; return *this; }
  int GetCodigoFuncContr() const { return FCodigoFuncContr; }
  int GetCodigoEmpresa() const { return FCodigoEmpresa; }
  std::int64_t GetCodigoEsocialTransacao() const { return FCodigoEsocialTransacao; }
  virtual TnComandoSST toSQL() const = 0;
  TnMoxPersistirEventosImportacaoSST& GetESocialDadosBase() { return *this; }

 protected:
  int FCodigoFuncContr = 0, FCodigoEmpresa = 0;
  std::int64_t FCodigoEsocialTransacao = 0;
};

class TnMoxPersistirEsocialDadosS2210ImportacaoSST : public TnMoxPersistirEventosImportacaoSST {
 public:
  TnMoxPersistirEsocialDadosS2210ImportacaoSST& SetDataCat(std::string v) { FDataCat = std::move(v); return *this; }
  TnMoxPersistirEsocialDadosS2210ImportacaoSST& SetTipoCat(int v) { FTipoCat = v; return *this; }
  TnComandoSST toSQL() const override;

 private:
  std::string FDataCat;
  int FTipoCat = 0;
};

class TnMoxPersistirEsocialDadosS2220ImportacaoSST : public TnMoxPersistirEventosImportacaoSST {
 public:
  TnMoxPersistirEsocialDadosS2220ImportacaoSST& SetCodigoExameMed(int v) { FCodigoExameMed = v; return *this; }
  TnMoxPersistirEsocialDadosS2220ImportacaoSST& SetDataExameMed(std::string v) { FDataExameMed = std::move(v); return *this; }
  // The exam date of "YYYY-MM-DD"; 0 (1899-12-30) for any other text.
  pl::TDateTime GetDataExameMed() const;
  TnComandoSST toSQL() const override;

 private:
  int FCodigoExameMed = 0;
  std::string FDataExameMed;
};

class TnMoxPersistirEsocialDadosS2221ImportacaoSST : public TnMoxPersistirEventosImportacaoSST {
 public:
  TnMoxPersistirEsocialDadosS2221ImportacaoSST& SetDataExameMed(std::string v) { FDataExameMed = std::move(v); return *this; }
  TnMoxPersistirEsocialDadosS2221ImportacaoSST& SetCnpjLab(std::string v) { FCnpjLab = std::move(v); return *this; }
  TnMoxPersistirEsocialDadosS2221ImportacaoSST& SetCodSeqExame(std::string v) { FCodSeqExame = std::move(v); return *this; }
  TnComandoSST toSQL() const override;

 private:
  std::string FDataExameMed, FCnpjLab, FCodSeqExame;
};

class TnMoxPersistirEsocialDadosS2240ImportacaoSST : public TnMoxPersistirEventosImportacaoSST {
 public:
  TnMoxPersistirEsocialDadosS2240ImportacaoSST& SetDataInicioCondicao(std::string v) {
    FDataInicioCondicao = std::move(v);
    return *this;
  }
  TnComandoSST toSQL() const override;

 private:
  std::string FDataInicioCondicao;
};

class TnMoxPersistirImportacaoSST {
 public:
  static std::shared_ptr<TnMoxPersistirImportacaoSST> New() { return std::make_shared<TnMoxPersistirImportacaoSST>(); }
  // Created (and its code reserved) on first use.
  TnMoxPersistirEsocialTransacaoImportacaoSST& EsocialTransacao();
  TnMoxPersistirEsocialXMLImportacaoSST& ESocialXML();
  // A new data writer for the transaction writer's event (S-2210, S-2220,
  // S-2221, S-2240) at every read; for another event the last one stays
  // (nullptr when none).
  TnMoxPersistirEventosImportacaoSST* EventoSST();
  TnMoxPersistirImportacaoSST& SetAvisos(pl::TnAviso* v) { FAvisos = v; return *this; }
  TnMoxPersistirImportacaoSST& SetNomeArquivo(std::string v) { FNomeArquivo = std::move(v); return *this; }
  TnMoxPersistirImportacaoSST& SetSequencia(int v) { FSequencia = v; return *this; }
  // Writes the five statements in one transaction; a failure is rolled back
  // and reported as an error notice (never raised). True when written.
  bool PersistirDados();

 private:
  pl::TnAviso* FAvisos = nullptr;
  std::string FNomeArquivo;
  int FSequencia = 0;
  std::unique_ptr<TnMoxPersistirEsocialTransacaoImportacaoSST> FEsocialTransacao;
  std::unique_ptr<TnMoxPersistirEsocialXMLImportacaoSST> FEsocialXML;
  std::unique_ptr<TnMoxPersistirEventosImportacaoSST> FEventoSST;
};

}  // namespace staffdesk
