#pragma once
// The admission transactions (S-2200, S-2300) of workers a company takes
// over already registered in eSocial: for each contract of the portability
// table (ESOCIALPORTABILIDADE) a processed transaction carrying the receipt
// eSocial issued, or that receipt written into the contract's processed
// transaction. Every statement of a run goes to the database in one
// transaction.
#include <cstdint>
#include <memory>
#include <string>

namespace pl {
class TnAviso;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

// The SQL texts of the portability.
class TnMoxSQLeSocialPortabilidade {
 public:
  // The candidates; "%0:s" stands for the filter (companies, contracts,
  // categories).
  static std::string SqlPadraoEsocialPortabilidade();
  // Fills the table from the payroll's own contracts without a processed
  // admission (parameters :pDATALIMITE and :pData; "%0:s" the filter).
  static std::string SqlEsocialNaoProcessadoPortabilidade();
  // The admission transactions of the outer contract FC (append
  // "AND TR.STATUS IN (8, 15)" for the processed ones).
  static std::string SqlEsocialProcessadas2200();
  static std::string SqlEsocialProcessadas2300();
};

// The category lists of the two events, as the candidate filter writes them
// (" 101; 102; ...; 312").
std::string CategoriasPortabilidade(const std::string& eventos);

class ISetEsocialPersistirPortabilidade {
 public:
  virtual ~ISetEsocialPersistirPortabilidade() = default;
  // "S-2200", "S-2300" or "" for a category of neither list.
  virtual std::string PegarEventoPorCategoria(int categoria) const = 0;
  virtual ISetEsocialPersistirPortabilidade& SetAviso(pl::TnAviso* avisos) = 0;
  virtual ISetEsocialPersistirPortabilidade& SetCursor(pl::TnClientDataSet* cursor) = 0;
  virtual void Executar() = 0;
};

class ISetEsocialTransacaoPortabilidade {
 public:
  virtual ~ISetEsocialTransacaoPortabilidade() = default;
  virtual ISetEsocialTransacaoPortabilidade& SetCodigoEmpresa(int v) = 0;
  virtual ISetEsocialTransacaoPortabilidade& SetCodigoESocialTransacao(std::int64_t v) = 0;
  virtual ISetEsocialTransacaoPortabilidade& SetEvento(const std::string& v) = 0;
  virtual ISetEsocialTransacaoPortabilidade& SetOrigemTransacao(const std::string& v) = 0;
  virtual ISetEsocialTransacaoPortabilidade& SetRecibo(const std::string& v) = 0;
  virtual ISetEsocialTransacaoPortabilidade& SetVersaoLeiauteEsocial(int v) = 0;
  virtual int GetCodigoEmpresa() const = 0;
  virtual std::int64_t GetCodigoEsocialTransacao() const = 0;
  virtual std::string GetEvento() const = 0;
  // With a code: the update of the existing transaction; else a new code is
  // reserved and the insert of a processed transaction given.
  virtual std::string toSQL() = 0;
  // The transaction set to status 5 (replaced).
  virtual std::string toSQLAtualizaStatus() const = 0;
};

class ISeteSocialEventosPortabilidade {
 public:
  virtual ~ISeteSocialEventosPortabilidade() = default;
  virtual ISeteSocialEventosPortabilidade& SetCodigoFuncContr(int v) = 0;
  virtual ISeteSocialEventosPortabilidade& SetCodigoEmpresa(int v) = 0;
  virtual ISeteSocialEventosPortabilidade& SetCodigoEsocialTransacao(std::int64_t v) = 0;
  virtual ISeteSocialEventosPortabilidade& SetEvento(const std::string& v) = 0;
  virtual int GetCodigoFuncContr() const = 0;
  virtual int GetCodigoEmpresa() const = 0;
  virtual std::int64_t GetCodigoEsocialTransacao() const = 0;
  virtual std::string GetEvento() const = 0;
  // The event's data row (ESOCIALDADOSS2200 or ESOCIALDADOSS2300).
  virtual std::string toSQL() const = 0;
};

class TnMoxPersistireSocialPortabilidade : public ISetEsocialPersistirPortabilidade {
 public:
  static std::unique_ptr<ISetEsocialPersistirPortabilidade> New();
  std::string PegarEventoPorCategoria(int categoria) const override;
  ISetEsocialPersistirPortabilidade& SetAviso(pl::TnAviso* avisos) override;
  ISetEsocialPersistirPortabilidade& SetCursor(pl::TnClientDataSet* cursor) override;
  void Executar() override;

 private:
  class TnComandos;
  void GerarEventos(TnComandos& comandos);
  bool DeveGerarEvento() const;
  bool DeveAtualizarStatus() const;
  std::string PegarOrigemTransacao(const std::string& evento) const;

  pl::TnClientDataSet* FCursor = nullptr;
  pl::TnAviso* FAvisos = nullptr;
};

class TnMoxPersistirEsocialTransacaoPortabilidade : public ISetEsocialTransacaoPortabilidade {
 public:
  static std::unique_ptr<ISetEsocialTransacaoPortabilidade> New();
  ISetEsocialTransacaoPortabilidade& SetCodigoEmpresa(int v) override;
  ISetEsocialTransacaoPortabilidade& SetCodigoESocialTransacao(std::int64_t v) override;
  ISetEsocialTransacaoPortabilidade& SetEvento(const std::string& v) override;
  ISetEsocialTransacaoPortabilidade& SetOrigemTransacao(const std::string& v) override;
  ISetEsocialTransacaoPortabilidade& SetRecibo(const std::string& v) override;
  ISetEsocialTransacaoPortabilidade& SetVersaoLeiauteEsocial(int v) override;
  int GetCodigoEmpresa() const override { return FCodigoEmpresa; }
  std::int64_t GetCodigoEsocialTransacao() const override { return FCodigoESocialTransacao; }
  std::string GetEvento() const override { return FEvento; }
  std::string toSQL() override;
  std::string toSQLAtualizaStatus() const override;

 private:
  std::int64_t FCodigoESocialTransacao = 0;
  int FCodigoEmpresa = 0;
  int FVersaoLeiauteEsocial = 0;
  std::string FEvento, FOrigemTransacao, FRecibo;
};

class TnMoxPersistireSocialEventosPortabilidade : public ISeteSocialEventosPortabilidade {
 public:
  static std::unique_ptr<ISeteSocialEventosPortabilidade> New();
  ISeteSocialEventosPortabilidade& SetCodigoFuncContr(int v) override;
  ISeteSocialEventosPortabilidade& SetCodigoEmpresa(int v) override;
  ISeteSocialEventosPortabilidade& SetCodigoEsocialTransacao(std::int64_t v) override;
  ISeteSocialEventosPortabilidade& SetEvento(const std::string& v) override;
  int GetCodigoFuncContr() const override { return FCodigoFuncContr; }
  int GetCodigoEmpresa() const override { return FCodigoEmpresa; }
  std::int64_t GetCodigoEsocialTransacao() const override { return FCodigoEsocialTransacao; }
  std::string GetEvento() const override { return FEvento; }
  std::string toSQL() const override;

 private:
  int FCodigoFuncContr = 0;
  int FCodigoEmpresa = 0;
  std::int64_t FCodigoEsocialTransacao = 0;
  std::string FEvento;
};

}  // namespace staffdesk
