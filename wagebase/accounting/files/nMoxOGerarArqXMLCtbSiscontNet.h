#pragma once
// SiscontNet accounting XML (layout 70): the entries sorted into blocks A
// to E by the relation of each accounting table to a block per side, empty
// blocks and elements removed afterwards and a trailer counting the rest.
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtb.h"

namespace pl {
class TnClientDataSet;
}

// A row of the relation of accounting tables to SiscontNet blocks.
struct TRelacSiscont {
  int CodigoTabCtb = 0;
  std::string BlocoDebito;
  std::string BlocoCredito;
  std::string InscrFederal;  // of establishment 1 of the company
};

class TnMoxArquivoSiscontNet : public TnGeneratorArqBase {
 public:
  using TLeitorRelacao = std::function<std::vector<TRelacSiscont>(int codigoEmpresa)>;

  // `leitor` replaces the reading of the relation table (tests).
  TnMoxArquivoSiscontNet(TContabiliza* ctb, pl::TDateTime dataLcto, int codigoEmpresa, std::string path,
                         const std::string& numeroDocto, pl::TDateTime compet, pl::TnClientDataSet* curPlanoEspecifico,
                         TLeitorRelacao leitor = {});

  using TnGeneratorArqBase::Executar;
  void Executar() override;

  // The root's attribute line, with the generation time given.
  std::string PegarAtributosHeader(pl::TDateTime agora) const;

 protected:
  void ConfigurarGerador(std::unique_ptr<pl::TGeneratorFile>& gerador) override;
  void CriarFieldsLctoCtb(pl::TRecord*) override {}
  void CriarFieldsLctoGer(pl::TRecord*) override {}
  void CriarRecords(pl::TRecord* pai) override;
  void ProcessaRecordLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void ProcessaRecordLctoGer(pl::TFilerFile* sender, pl::TRecord* rec, bool& skip) override;
  void MoreDataLctoCtb(pl::TFilerFile* sender, pl::TRecord* rec, bool& moreData) override;

  bool PodeProcessarBloco(char bloco) const;
  void ProcessarBloco(pl::TRecord* rec, char bloco, bool ger);
  std::string PegarClassifContaFormatada() const;

  pl::TRecord* FRecordHeader = nullptr;
  int fNumeroLote = 0;
  std::string fUF;
  std::string fCompet;
  std::vector<TRelacSiscont> FCurRelacTabContabil;
  pl::TnClientDataSet* FCurPlanoEspecifico = nullptr;
};

// The file as SiscontNet reads it: empty blocks and empty optional elements
// removed, blank lines dropped and the trailer counting blocks and elements
// put before the root's end tag.
std::string PosProcessarSiscontNet(const std::string& xml);
