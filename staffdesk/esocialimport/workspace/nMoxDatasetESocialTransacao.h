#pragma once
// The eSocial transaction of an imported event (ESOCIALTRANSACAO, status 8
// "Processado", origin 3 "imported") and its data rows (S-2206 for job,
// schedule and salary, S-2206 for unions, S-2230, S-2205, S-2220/S-2221).
// The caller draws the transaction code from GEN_CODIGOESOCIALTRANSACAO and
// runs both Salvar inside its own database transaction; 1 is success.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/workspace/nSQLDataSetMap.h"

namespace staffdesk {

// The eSocial transactions that carry the receipts of a save run, read for
// the run in one go instead of one SELECT per row: a receipt's transaction
// is its lowest code (0: none). The transactions the run records are added
// once their row is kept (Manter), dropped when it is undone (Desfazer).
class TnTransacoesPorRecibo {
 public:
  void Ler(const std::vector<std::string>& recibos);
  void Limpar();
  // The receipt was read (or recorded) in this run.
  bool Conhecido(const std::string& recibo) const { return codigos_.count(recibo) != 0; }
  std::int64_t Codigo(const std::string& recibo) const;
  void Gravada(const std::string& recibo, std::int64_t codigo) { pendentes_.emplace_back(recibo, codigo); }
  void Manter();
  void Desfazer() { pendentes_.clear(); }
  // The receipts recorded by the item in progress, with their codes.
  const std::vector<std::pair<std::string, std::int64_t>>& Pendentes() const { return pendentes_; }
  // A kept item's transaction was undone after all: its receipt has none.
  void Esquecer(const std::string& recibo, std::int64_t codigo) {
    if (auto it = codigos_.find(recibo); it != codigos_.end() && it->second == codigo) it->second = 0;
  }

 private:
  std::map<std::string, std::int64_t> codigos_;
  std::vector<std::pair<std::string, std::int64_t>> pendentes_;
};

// The companies' eSocial environments: read once for a save run (kept while
// `daExecucao`), else at every call.
class TnAmbientesPorEmpresa {
 public:
  int Ambiente(int empresa, bool daExecucao);
  void Limpar() { ambientes_.clear(); }

 private:
  std::map<int, int> ambientes_;
};

struct TnMoxParESocialTransacao {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PESCRITURACAO = nullptr,
             *PDATA = nullptr, *POPERACAO = nullptr, *PEVENTO = nullptr, *PSTATUS = nullptr,
             *PTIPOENVIO = nullptr, *PORIGEMTRANSACAO = nullptr, *PCODIGOUSUARIO = nullptr,
             *PDATAHORALCTO = nullptr, *PDATAENVIO = nullptr, *PTIPOAMBIENTE = nullptr,
             *PDATAINICIALENVIO = nullptr, *PDATAINICIOVALIDADE = nullptr, *PORIGEMDADO = nullptr,
             *PVERSAOLEIAUTEESOCIAL = nullptr, *PRECIBO = nullptr, *PORIGEMPORTABILIDADE = nullptr;
  void Mapear(pl::TParams& p);
};

class TnMoxSqleSocialTransacao : public TnSQLDataSetMap<TnMoxParESocialTransacao> {
 public:
  TnMoxSqleSocialTransacao() { Construir(); }
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacao& p) override;
  std::int64_t Salvar(std::int64_t codigoEmpresa, std::int64_t codigoTransacao, const std::string& codigoEvento,
                      const std::string& origem, int codigoUsuario, pl::TneSocialTipoAmbiente ambiente,
                      pl::TDateTime dataHoraLcto, pl::TDateTime dataInicialEnvio, pl::TDateTime dataEnvio,
                      pl::TDateTime dataInicioAtividade, int versaoEsocial, const std::string& recibo,
                      pl::TDateTime data = 0);  // DATA: the sending date when 0
};

struct TnMoxParESocialTransacaoS2206 {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCODIGOFUNCCONTR = nullptr,
             *PDATAINICIAL = nullptr;
  void Mapear(pl::TParams& p);
};

class TnMoxSqleSocialTransacaoS2206 : public TnSQLDataSetMap<TnMoxParESocialTransacaoS2206> {
 public:
  TnMoxSqleSocialTransacaoS2206() { Construir(); }
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS2206& p) override;
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, int codigoFuncContr,
                      pl::TDateTime dataInicial);
};

struct TnMoxParESocialTransacaoS2206Sind {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCODIGOFUNCCONTR = nullptr,
             *PDATAINICIAL = nullptr, *PSINDICALIZADO = nullptr, *PCODIGOSIND = nullptr, *PDATAEFEITO = nullptr;
  void Mapear(pl::TParams& p);
};

class TnMoxSqleSocialTransacaoS2206Sind : public TnSQLDataSetMap<TnMoxParESocialTransacaoS2206Sind> {
 public:
  TnMoxSqleSocialTransacaoS2206Sind() { Construir(); }
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS2206Sind& p) override;
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, int codigoFuncContr,
                      pl::TDateTime dataInicial, const std::string& sindicalizado, int codigoSind,
                      pl::TDateTime dataEfeito);
};

struct TnMoxParESocialTransacaoS2230 {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCODIGOFUNCCONTR = nullptr,
             *PDATAAFAST = nullptr, *PSEQ = nullptr, *PSTATUSENVIOESOCIAL = nullptr;
  void Mapear(pl::TParams& p);
};

class TnMoxSqleSocialTransacaoS2230 : public TnSQLDataSetMap<TnMoxParESocialTransacaoS2230> {
 public:
  TnMoxSqleSocialTransacaoS2230() { Construir(); }
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS2230& p) override;
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, int codigoFuncContr, pl::TDateTime dataAfast,
                      int seq, int statusEnvioeSocial);
};

struct TnMoxParESocialTransacaoS2205 {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCODIGOFUNCCONTR = nullptr;
  void Mapear(pl::TParams& p);
};

class TnMoxSqleSocialTransacaoS2205 : public TnSQLDataSetMap<TnMoxParESocialTransacaoS2205> {
 public:
  TnMoxSqleSocialTransacaoS2205() { Construir(); }
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS2205& p) override;
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, int codigoFuncContr);
};

struct TnMoxParESocialTransacaoS2220eS2221 {
  pl::TParam *PCODIGOEMPRESA = nullptr, *PCODIGOESOCIALTRANSACAO = nullptr, *PCODIGOFUNCCONTR = nullptr,
             *PCODIGOEXAMEMED = nullptr, *PDATAEXAME = nullptr;
  void Mapear(pl::TParams& p);
};

// The table is fixed at construction by the exam's kind: the toxicological
// kinds (positions 5, 6, 9 and 10) go to ESOCIALDADOSS2221, any other kind,
// a null one or an exam code not in EXAMEMEDICO to ESOCIALDADOSS2220.
class TnMoxSqleSocialTransacaoS2220eS2221 : public TnSQLDataSetMap<TnMoxParESocialTransacaoS2220eS2221> {
 public:
  explicit TnMoxSqleSocialTransacaoS2220eS2221(int codigoExameMed);
  std::string GetSQLMerge() const override;
  std::string GetSQLPostgre() const override { return GetSQLMerge(); }
  bool Validar(TnMoxParESocialTransacaoS2220eS2221& p) override;
  std::int64_t Salvar(int codigoEmpresa, std::int64_t codigoTransacao, int codigoFuncContr, int codigoExameMed,
                      pl::TDateTime dataExame);
  const std::string& Tabela() const { return tabela_; }

 private:
  int FCodigoExameMedico;
  std::string tabela_;
};

}  // namespace staffdesk
