#pragma once
// Stand-ins for modules of the suite that the FGTS debit reaches by class
// name: the due-date generation of taxes and the tax-control views of the
// FGTS debits. They are registered by this library; a real module registered
// later under the same name takes their place.
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

// Substituto: the due-date generation of taxes ("TnKivDPGerarVencImp") is a
// module of the suite. This one accepts its six parameters and, on Executar,
// lists what it was asked in its notice tree and in Pedidos(); it computes no
// due date.
class TnKivDPGerarVencImp : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override;
  // What the runs of this process asked, one line each.
  static std::vector<std::string>& Pedidos();

 private:
  static const pl::ParamItemDef Form[];
};

// Substituto: the tax-control views of the FGTS debits and their employee
// lines; refreshing them does nothing here.
class TnCtrDMDebitoFGTS : public pl::TnDM {};
class TnCtrDCDebitoFGTS : public pl::TnDM {};
class TnCtrDMDebitoFGTSFunc : public pl::TnDM {};
class TnCtrDCDebitoFGTSFunc : public pl::TnDM {};
