/*
 * Keeps the totals in three maps that own them, with lists of plain pointers giving the writing
 * order and the links from group to branch to cost centre. They are filled when the object is
 * built, and Executar walks them with the indexes and current pointers as its position. Entries
 * changed in the container after construction therefore do not reach the file.
 */
#pragma once
// AvaCorp accounting file (layout 68): the entries totalled by account group
// (company, debit and credit account), branch and cost centre, written as
// one group line followed by branch, unit and cost-centre lines.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/files/GeneratorFile.h"
#include "wagebase/accounting/Dadoscontabiliza.h"

class TnFra;

struct TDadosGerencial {
  int CodigoEmpresa = 0, CodigoEstab = 0, ContaDebito = 0, ContaCredito = 0;
  double CodigoCentroCusto = 0;
  double Valor = 0;
};

struct TDadosFilial {
  int CodigoEmpresa = 0, CodigoEstab = 0, ContaDebito = 0, ContaCredito = 0;
  double Valor = 0;
  // Not owned: the targets belong to FDadosDicionaryGerencial. Empty when no entry of the branch
  // has management sub-entries.
  std::vector<TDadosGerencial*> ListaGer;
};

struct TDadosEmpresa {
  double Valor = 0;
  pl::TDateTime Data = 0;  // the entries' own date (payment), 0: the run's
  std::string Historico;
  int CodigoEmpresa = 0, ContaDebito = 0, ContaCredito = 0;
  std::vector<TDadosFilial*> ListaFilial;
};

class TnMoxArquivoAvaCorp {
 public:
  TnMoxArquivoAvaCorp(TContabiliza* ctb, int codigoEmpresa, pl::TDateTime dataLcto, std::string path);
  ~TnMoxArquivoAvaCorp();
  // Copying is ruled out because the record callbacks hold this object's address.
  TnMoxArquivoAvaCorp(const TnMoxArquivoAvaCorp&) = delete;
  TnMoxArquivoAvaCorp& operator=(const TnMoxArquivoAvaCorp&) = delete;

  void Executar();
  // The argument is not used; a refused value comes out as an exception.
  void Executar(TnFra*) { Executar(); }
  const std::string& FileName() const { return FGeneratorFile->GetFileName(); }
  // The pointers are valid only while this object lives.
  const std::vector<TDadosEmpresa*>& ListaEmpresa() const { return FListaEmpresa; }

 private:
  void ConfigurarGerador();
  void CriarDicionarios();
  void CriarRecords();
  void AntesExecutar();
  void ProcessaRecordEmpresa(pl::TRecord* rec);
  void ProcessaRecordFilial(pl::TRecord* rec);
  void ProcessaRecordUnidade(pl::TRecord* rec);
  void ProcessaRecordCentroCusto(pl::TRecord* rec, bool& skip);
  void MoreDataCentroCusto(bool& more);
  void MoreDataFilial(bool& more);
  void MoreDataEmpresa(bool& more);

  std::unique_ptr<pl::TGeneratorFile> FGeneratorFile;
  int ixEmp = 0, ixEstab = 0, ixGer = 0;
  TDadosEmpresa* FDadosEmpresa = nullptr;
  TDadosFilial* FDadosFilial = nullptr;
  TContabiliza* FCtb = nullptr;
  pl::TRecord* FRecordEmpresa = nullptr;
  pl::TRecord* FRecordFilial = nullptr;
  pl::TRecord* FRecordUnidade = nullptr;
  pl::TRecord* FRecordCentroCusto = nullptr;
  pl::TDateTime FDataLcto = 0;
  std::string FPath;
  int FCodigoEmpresa = 0;
  // The last part of each key is the entry's date, compared exactly, so the same accounts on two
  // dates make two groups.
  std::map<std::tuple<int, int, int, double>, std::unique_ptr<TDadosEmpresa>> FDadosDicionaryEmpresa;
  std::map<std::tuple<int, int, int, int, double>, std::unique_ptr<TDadosFilial>> FDadosDicionaryFilial;
  // The two doubles are the cost centre and then the date.
  std::map<std::tuple<int, int, int, int, double, double>, std::unique_ptr<TDadosGerencial>>
      FDadosDicionaryGerencial;
  std::vector<TDadosEmpresa*> FListaEmpresa;
  int FCodigoSeqEmpresa = 0, FCodigoSeqFilial = 0, FCodigoSeqUnidade = 0, FCodigoSeqCentroCusto = 0;
};
