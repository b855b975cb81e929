#pragma once
// Base of the table-driven accounting file generators: walks the entries of
// a container and their management sub-entries as passes of the writer's
// records "LctoCtb" and, below it, "LctoGer".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/files/GeneratorFile.h"
#include "wagebase/accounting/Dadoscontabiliza.h"

class TnFra;

class TnGeneratorArqBase {
 public:
  // Reads the history table: (code, description) rows.
  using TLeitorHistoricoCtb = std::function<std::vector<std::pair<int, std::string>>()>;

  TnGeneratorArqBase(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path);
  virtual ~TnGeneratorArqBase();
  TnGeneratorArqBase(const TnGeneratorArqBase&) = delete;
  TnGeneratorArqBase& operator=(const TnGeneratorArqBase&) = delete;

  void Executar(TnFra* fraListaMsg);
  virtual void Executar();

  pl::TGeneratorFile* GeneratorFile() const { return FGeneratorFile.get(); }
  pl::TRecord* RecordLctoCtb() const { return FRecordLctoCtb; }
  pl::TRecord* RecordLctoGer() const { return FRecordLctoGer; }
  const std::string& FileName() const { return FGeneratorFile->GetFileName(); }

  // Replaces the reading of the history table (tests, other sources).
  void SetLeitorHistoricoCtb(TLeitorHistoricoCtb leitor) { FLeitorHistorico = std::move(leitor); }

 protected:
  // The constructor's second half: a subclass's constructor calls it so its
  // overrides are the ones used.
  void Inicializar();

  virtual void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip);
  virtual void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip);
  virtual void MoreDataLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& moreData);
  virtual void MoreDataLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& moreData);
  virtual void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador);
  virtual void CriarFieldsLctoCtb(pl::TRecord* rec) = 0;
  virtual void CriarFieldsLctoGer(pl::TRecord* rec) = 0;
  virtual void CriarRecords(pl::TRecord* pai);
  virtual void AntesExecutar() {}
  virtual void DepoisExecutar() {}

  // Two-record mode: call at the start of each entry pass.
  void ControlaPartidaDobradaEmDoisRegistros();
  TnTipoContaCtb GetContaAtual() const { return static_cast<TnTipoContaCtb>(FInc); }
  bool ContaASerGeradaExiste() const;
  bool TemLctoGer() const;
  bool TemLctoGer(TnTipoContaCtb tipo) const;
  std::string PegarHistoricoCtb(int codigoHist);
  // The history table's description as stored ("" when the code is absent).
  std::string PegarDescrHistoricoCtb(int codigoHist);
  std::string PegarHistoricoCtbCompl() const;

  // Line rules shared by the layouts.
  void RegraLinhaUnicaLctoCtb(pl::TRecord* rec, bool& skip);
  void RegraLinhaUnicaLctoGer(pl::TRecord* rec, bool& skip);
  void RegraLadoLctoCtb(pl::TRecord* rec, bool& skip);
  void RegraLadoLctoGer(pl::TRecord* rec, bool& skip);

  bool Cancelado() const;

  // Marks a text field holding a code, account, number or date: a longer
  // value is refused rather than cut. Returns the field.
  static pl::TColuna* Recusa(pl::TColuna* c);
  // The layout's name in the messages of a refused value.
  std::string FNomeLeiaute = "LctoCtb";

  TnFra* FFraListaMsg = nullptr;
  std::unique_ptr<pl::TGeneratorFile> FGeneratorFile;
  pl::TRecord* FRecordLctoCtb = nullptr;
  pl::TRecord* FRecordLctoGer = nullptr;
  int FInc = 1;
  pl::TDateTime FDataLcto = 0;
  // The date of the line of the current entry: its own (the payment's, for
  // the bank and cash lines) when it has one, else the run's.
  pl::TDateTime DataDaLinha() const {
    return FLctoCtb && FLctoCtb->DataLcto > 0 ? FLctoCtb->DataLcto : FDataLcto;
  }
  int FCodigoEmpresa = 0;
  std::string FPath;
  TContabiliza* FCtb = nullptr;
  TContabilizaLctGer* FLctoGer = nullptr;
  TContabilizaLctCtb* FLctoCtb = nullptr;
  int ixCtb = 0;
  int ixGer = 0;
  int NaturLcto = 1;
  double ValorLctoDeb = 0;
  double ValorLctoCre = 0;
  double ContaDebito = 0;
  double ContaCredito = 0;
  double ContaDebitoGer = 0;
  double ContaCreditoGer = 0;

 private:
  // Fixed-width text lines: every date field takes its width.
  void AjustarDatasLinhaFixa();
  TLeitorHistoricoCtb FLeitorHistorico;
  std::unique_ptr<std::map<int, std::string>> FCurHistoricoCtb;  // loaded on first use
};

// Account as plain decimal text, empty when 0.
std::string TextoConta(double conta);
// Whole number as plain decimal text.
std::string TextoInteiro(double v);
