/*
 * Declares two generators that write a debit or credit line at a time, with a document code given
 * by the user in the file name and the first field. Linx depends on two tables read through
 * replaceable functions: they are called before the run, their results are used line by line, and
 * the relation is released afterwards. Linx2 needs neither table and takes its data from the
 * entry.
 */
#pragma once
// Accounting file layouts Linx (50) and Linx2 (61): fixed width, one line
// per side of an entry or per sub-entry of that side.
#include <functional>
#include <map>
#include <utility>

#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

// A row of RELACMOXTESSALY: party, due-date and tax data of an account.
struct TRelacLinx {
  int CodigoEmpresa = 0;
  // Together with CodigoEmpresa this is the lookup key, so one row per company and account is
  // used.
  std::int64_t ContaCtb = 0;
  std::string Terceiro;
  // A rule number for CalcularDataVmto, not a date: 1 to 7 choose a rule, others mean the entry
  // date.
  int DataVencim = 0;
  std::string TipoDocum;
  std::string CodigoArrec;
  std::string CodigoImp;
};

class TnMoxArquivoLinx : public TnGeneratorArqBase {
 public:
  using TLeitorTabelaFeriado = std::function<int(int codigoEmpresa)>;
  using TLeitorRelacao = std::function<std::vector<TRelacLinx>()>;

  TnMoxArquivoLinx(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path,
                   std::string numeroDocto);

  // Replace the readings of the holiday table and of the relation table.
  void SetLeitores(TLeitorTabelaFeriado feriado, TLeitorRelacao relacao);
  pl::TDateTime CalcularDataVmto(int tipo) const;

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void AntesExecutar() override;
  void DepoisExecutar() override;

  // Besides searching, changes the widths and fill of the record's fields, so it must run for
  // every line.
  bool FindConfigLinx(double conta, pl::TRecord* rec);
  void PreencherLinha(pl::TRecord* rec, bool debito, double conta, double valor, const std::string& rccusto);

  std::string FNumeroDocto;
  // Set in AntesExecutar; due dates worked out before that use table 0.
  int FTabelaFeriado = 0;
  // Null outside a run, which counts as no relation for any account.
  std::unique_ptr<std::map<std::pair<int, std::int64_t>, TRelacLinx>> FCurCfgTessaly;
  TLeitorTabelaFeriado FLeitorFeriado;
  TLeitorRelacao FLeitorRelacao;
};

class TnMoxArquivoLinx2 : public TnGeneratorArqBase {
 public:
  TnMoxArquivoLinx2(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path,
                    std::string numeroDocto);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void PreencherLinha(pl::TRecord* rec, bool debito, double conta, double valor, double cc);

  std::string FNumeroDocto;
};
