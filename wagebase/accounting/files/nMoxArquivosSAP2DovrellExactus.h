/*
 * Plugs three file layouts into the shared generator, which walks the accounting entries and the
 * management lines under them and calls the hooks overridden here to set up the file, its columns
 * and its lines. SAP2 keeps a partly filled line between calls so that its debit and credit sides
 * can meet, and takes the chart of accounts from a replaceable reader. Dovrell adds a header
 * record with handlers of its own. Exactus gives its management record no columns through the
 * usual hook.
 */
#pragma once
// Accounting files SAP2 (64, ";"), Dovrell (62, fixed width with a header)
// and Exactus (65, fixed width).
#include <map>
#include <optional>

#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

class TnMoxArquivoSAP2 : public TnGeneratorArqBase {
 public:
  // The company's chart of accounts: account to CLASSIFCONTA.
  using TLeitorPlano = std::function<std::map<std::int64_t, std::string>(int codigoEmpresa)>;

  TnMoxArquivoSAP2(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, const std::string& numeroDocto,
                   std::string path);

  // The signature matches LerPlanoEspecDoBanco, so that function or an in-memory map can be
  // supplied; a later call replaces the earlier reader.
  void SetLeitorPlano(TLeitorPlano leitor) { FLeitorPlano = std::move(leitor); }
  // A balance-sheet account: its classification starts with 1 or 2.
  bool EhContaAtivoPassivo(double conta) const;

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void CriarRecords(pl::TRecord* pai) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  // Executar calls this on each run before the file is generated, so state set here is ready for
  // the first line.
  void AntesExecutar() override;

  // One side of a management line waiting for its pair.
  struct TLadoSAP2 {
    double Conta = 0, Valor = 0, CentroCusto = 0, Ordem = 0;
  };
  // An empty optional means that the side has not arrived, which a TLadoSAP2 full of zeros could
  // not express.
  struct TLinhaSAP2 {
    std::optional<TLadoSAP2> Debito, Credito;
  };
  void PreencherLinha(pl::TRecord* rec, const TLinhaSAP2& linha);

  pl::TRecord* FRecordPendente = nullptr;  // writes a half line left at the end
  TLinhaSAP2 FPendente;
  bool FGerar = false;
  std::string FDescricao;
  int FCodigoEmpresaSap = 0;
  int FCentroCustoSAP = 0;
  TLeitorPlano FLeitorPlano;
  // Keys are 64-bit integers while the generator carries accounts as double, so a lookup has to
  // convert; whole numbers stay exact up to 2^53.
  std::map<std::int64_t, std::string> FPlano;
};

class TnMoxArquivoDovrell : public TnGeneratorArqBase {
 public:
  TnMoxArquivoDovrell(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path, const std::string& numeroDocto);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  void CriarFieldsLctoGer(pl::TRecord* rec) override;
  void CriarRecords(pl::TRecord* pai) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  virtual void MoreDataHeader(pl::TFilerFile* sender, pl::TRecord* rec, bool& moreData);
  void ProcessaRecordHeader(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip);
  void CriarFieldsHeader(pl::TRecord* rec);
  void PreencherLinha(pl::TRecord* rec, double contaDeb, double contaCre, double valor, double ccd, double ccc);

  pl::TRecord* FRecordHeader = nullptr;
};

class TnMoxArquivoExactus : public TnGeneratorArqBase {
 public:
  TnMoxArquivoExactus(TContabiliza* ctb, pl::TDateTime dataLcto, std::string path);

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord* rec) override;
  // Inicializar calls this hook for each layout, so it must exist even with nothing to create.
  void CriarFieldsLctoGer(pl::TRecord*) override {}
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;

  int FOrdem = 0;
};

// The chart of accounts of a company (PLANOESPEC): account to CLASSIFCONTA.
std::map<std::int64_t, std::string> LerPlanoEspecDoBanco(int codigoEmpresa);
